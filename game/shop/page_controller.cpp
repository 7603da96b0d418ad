/*
 * Runs a book of two-picture spreads in which the player looks for the potion the order needs.
 * Enable builds the shuffled sprite list, puts the needed sprite on the first spread and hooks up
 * the parent Book. A finished or cancelled turn goes through ShowSpread, which also renews the
 * pulse and the tip timer. Page numbers index the sprite list: the upper picture shows page, the
 * lower one page + 1. A tap on the needed sprite continues Waiter; a wrong one only shakes and
 * flashes the picture.
 */
#include "game/shop/page_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/book.h"
#include "engine/ui/button.h"
#include "framework/services/utils.h"
#include "game/data/data_base.h"
#include "game/data/kivra_extension.h"
#include "game/data/m_extension.h"
#include "game/data/potion_manager.h"

namespace game::w9dr::Update {

namespace {

constexpr const char* kClickSound = "Button - Click";
constexpr const char* kWrongSound = "wrong_action";
constexpr float kPulseSeconds = 2;
constexpr engine::Vector3 kFingerScale{1.5f, 1.5f, 1};
constexpr engine::Vector3 kFingerPressed{1.2f, 1.2f, 1};
constexpr float kFingerX = 250;
constexpr float kFingerY = -180;
constexpr float kSwipe = 200;

}  // namespace

void PageController::Reflect(engine::FieldVisitor& f) {
    f("UpImage", UpImage);
    f("DownImage", DownImage);
    f("FingerTip", FingerTip);
    // The cast picks the overload without arguments; Invoke and CancelInvoke refer to it by this
    // name.
    f.Method("ShowTips", static_cast<void (PageController::*)()>(&PageController::ShowTips));
    f.Method("ShowLeftTips", &PageController::ShowLeftTips);
    f.Method("ShowRightTips", &PageController::ShowRightTips);
    f.Method("HideTips", &PageController::HideTips);
    f.Method("OnTurnPage", &PageController::OnTurnPage);
    f.Method("OnCancelTurnPage", &PageController::OnCancelTurnPage);
    f.Method("OnDragRightPage", &PageController::OnDragRightPage);
    f.Method("OnDragLeftPage", &PageController::OnDragLeftPage);
}

void PageController::Start() {
    if (FingerTip) FingerTip->GetGameObject()->SetActive(false);
}

void PageController::Enable() {
    DataBase* db = DataBase::GetInstance();
    _needSprite = db->GetSpriteByEnum(DataBase::NeedPotionData().Name);
    _book = GetGameObject()->GetComponentInParent<engine::Book>();
    if (engine::Book* book = _book.Get()) {
        book->OnTurnPage.AddListener(engine::Action<int>(this, &PageController::OnTurnPage));
        book->OnCancelTurnPage.AddListener(engine::Action<int>(this, &PageController::OnCancelTurnPage));
        book->OnDragRightPage.AddListener(engine::Action<int>(this, &PageController::OnDragLeftPage));
        book->OnDragLeftPage.AddListener(engine::Action<int>(this, &PageController::OnDragRightPage));
    }
    // Replaced on each call, so code waiting for the right tap has to take Waiter after Enable.
    Waiter = std::make_shared<CoroutineWaiter>();

    std::vector<engine::Ref<engine::Sprite>> sprites;
    for (game::Name item : PotionManager::GetBookPagePotion()) sprites.emplace_back(db->GetSpriteByEnum(item));
    _spites = QLM::Utils::Shuffle(sprites, true);
    // Takes the needed sprite out of its shuffled place so that the insert below decides where it
    // goes.
    for (auto it = _spites.begin(); it != _spites.end(); ++it)
        if (*it == _needSprite) {
            _spites.erase(it);
            break;
        }
    // The integer range gives 0 or 1, so the needed sprite lands on the first spread. The min
    // covers a list left empty by the erase, and after the insert _spites[0] exists in every case.
    const int at = engine::Random::Range(0, 2);
    _spites.insert(_spites.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(_spites.size())), _needSprite);
    for (int i = static_cast<int>(_spites.size()) - 1; i >= 0; --i)
        if (_spites[static_cast<size_t>(i)] == _needSprite) {
            // Rounds down to the even index that starts the spread: 1 gives 0, 5 gives 4.
            // Searching from the end takes the last match if the sprite occurs twice.
            _pageWithTruePotion = i - i % 2;
            break;
        }

    if (UpImage) UpImage->SetSprite(_spites[0].Get());
    if (DownImage && _spites.size() > 1) DownImage->SetSprite(_spites[1].Get());
    ScaleIfTruePotion(UpImage.Get(), DownImage.Get());
    if (engine::Book* book = _book.Get()) book->PotionCount = static_cast<int>(_spites.size());
    for (engine::Image* image : {UpImage.Get(), DownImage.Get()})
        if (auto* button = image ? image->GetGameObject()->GetComponent<engine::Button>() : nullptr) {
            engine::Ref<engine::Image> ref = image;
            button->onClick.AddListener([this, ref] { PotionClick(ref.Get()); });
        }
    Invoke("ShowTips", kFirstTips);
}

// A page outside the list changes nothing and schedules no tip. With five sprites, page 4 puts
// sprite 4 in the upper picture and switches the lower one off, as there is no index 5.
void PageController::ShowSpread(int page) {
    const int n = static_cast<int>(_spites.size());
    if (page < 0 || page >= n) return;
    if (UpImage) UpImage->SetSprite(_spites[static_cast<size_t>(page)].Get());
    if (DownImage) {
        const bool lower = page + 1 < n;
        DownImage->GetGameObject()->SetActive(lower);
        if (lower) DownImage->SetSprite(_spites[static_cast<size_t>(page + 1)].Get());
    }
    // Has to follow the switching above, because only a picture whose object is active gets the
    // pulse.
    ScaleIfTruePotion(UpImage.Get(), DownImage.Get());
    Invoke("ShowTips", kTipsAfterTurn);
}

void PageController::OnTurnPage(int page) { ShowSpread(page); }

// Drawing the spread again undoes the pictures and the hidden lower image that a drag may have
// left.
void PageController::OnCancelTurnPage(int page) { ShowSpread(page); }

// Loads the following spread while the page is still moving: from page 0 it sets sprites 2 and 3.
// Past the end of the list the upper picture keeps its sprite and the lower one is switched off.
void PageController::OnDragLeftPage(int page) {
    HideTips();
    const int n = static_cast<int>(_spites.size());
    if (UpImage && page + 2 < n) UpImage->SetSprite(_spites[static_cast<size_t>(page + 2)].Get());
    if (DownImage) {
        if (page + 3 < n)
            DownImage->SetSprite(_spites[static_cast<size_t>(page + 3)].Get());
        else
            DownImage->GetGameObject()->SetActive(false);
    }
    // Keeps a waiting tip from appearing in the middle of the drag; ShowSpread schedules the next
    // one.
    CancelInvoke("ShowTips");
}

void PageController::OnDragRightPage(int) {
    HideTips();
    CancelInvoke("ShowTips");
}

// A killed pulse leaves the picture at whatever scale it had reached, so the recorded rest scales
// are put back.
void PageController::StopPulse() {
    if (!_scaleAnimation.IsActive()) return;
    _scaleAnimation.Kill(false);
    if (_up) _up->SetLocalScale(up_scale_);
    if (_down) _down->SetLocalScale(down_scale_);
}

void PageController::StartPulse(engine::RectTransform* rect) {
    _scaleAnimation = Kivra::Extension::Extension::ScaleAnimation(rect, kPulseSeconds);
    _scaleAnimation.SetLink(this);
}

void PageController::ScaleIfTruePotion(engine::Image* upper, engine::Image* lower) {
    // The rest scale is recorded once, before a pulse has touched the picture; reading it later
    // could capture a half-grown size.
    if (!_up && upper) {
        _up = upper->GetRectTransform();
        up_scale_ = _up->LocalScale();
    }
    if (!_down && lower) {
        _down = lower->GetRectTransform();
        down_scale_ = _down->LocalScale();
    }
    StopPulse();
    engine::Sprite* need = _needSprite.Get();
    if (upper && need && upper->GetSprite() == need && upper->GetGameObject()->ActiveSelf() && _up) StartPulse(_up.Get());
    if (lower && need && lower->GetSprite() == need && lower->GetGameObject()->ActiveSelf() && _down) StartPulse(_down.Get());
}

void PageController::PotionClick(engine::Image* image) {
    if (!image) return;
    if (image->GetSprite() == _needSprite.Get()) {
        QLM::AudioController::PlaySound(kClickSound);
        if (Waiter) Waiter->Continue();
        return;
    }
    QLM::AudioController::PlaySound(kWrongSound);
    engine::Tweens::ShakePosition(image->GetTransform(), 2, 8, 10, 90, false).SetLink(this);
    engine::Sequence flash = engine::Tweens::NewSequence();
    // Ends on white, the untinted colour, so that the picture looks normal again after the red.
    flash.Append(engine::Tweens::Color(image, engine::Color(1, 0, 0, 1), 0.5f))
        .Append(engine::Tweens::Color(image, engine::Color(1, 1, 1, 1), 0.5f))
        .SetLink(this);
}

// On the right spread neither test holds, so no tip appears and none is queued. With the potion at
// 0 and the book at 2, the first test gives the left tip.
void PageController::ShowTips() {
    engine::Book* book = _book.Get();
    if (!book) return;
    const int current = book->CurrentPage();
    if (_pageWithTruePotion < current) ShowTips(false);
    if (current < _pageWithTruePotion) ShowTips(true);
}

void PageController::ShowTips(bool isRight) {
    engine::RectTransform* finger = FingerTip.Get();
    if (!finger) return;
    // Killed without completing, so the old swipe's completion handler does not switch the finger
    // off or queue another tip.
    if (_fingerTween.IsActive()) _fingerTween.Kill(false);
    finger->GetGameObject()->SetActive(true);
    engine::Image* image = finger->GetGameObject()->GetComponent<engine::Image>();
    if (image) MExtension::Extension::Fade(image, 1);
    finger->SetLocalEulerAngles({0, isRight ? 0.0f : 180.0f, 0});
    finger->SetAsLastSibling();
    finger->SetLocalPosition({isRight ? kFingerX : -kFingerX, kFingerY, 0});
    finger->SetLocalScale(kFingerScale);
    // The swipe runs in the book's own units, so it stays on the page at any canvas scale.
    const float to = finger->LocalPosition().x + (isRight ? -kSwipe : kSwipe);
    // The finger presses, swipes and lifts: the right tip runs from x 250 to 50, the left one from
    // -250 to -50.
    _fingerTween = engine::Tweens::NewSequence();
    _fingerTween.Append(engine::Tweens::Scale(finger, kFingerPressed, 0.5f))
        .Append(engine::Tweens::LocalMoveX(finger, to, 1.5f))
        .Append(engine::Tweens::Scale(finger, kFingerScale, 0.5f));
    if (image) _fingerTween.Join(engine::Tweens::Fade(image, 0, 1));
    engine::Ref<engine::RectTransform> ref = finger;
    // Completion queues the next tip, so tips repeat until HideTips kills the swipe or the book
    // stands at the right spread.
    _fingerTween.SetLink(this).OnComplete([this, ref] {
        if (ref) ref->GetGameObject()->SetActive(false);
        Invoke("ShowTips", kTipsAgain);
    });
}

// Ends only the tip on screen; one still pending has to be cancelled separately, as the drag
// handlers do.
void PageController::HideTips() {
    if (_fingerTween.IsActive()) _fingerTween.Kill(false);
    if (FingerTip) FingerTip->GetGameObject()->SetActive(false);
}

// Keeps y but brings local z to 0 along with the move; a null rect gives an empty tween.
engine::Tween PageController::MoveRectX(engine::RectTransform* rect, float to, float time) {
    if (!rect) return {};
    const engine::Vector3 at = rect->LocalPosition();
    return engine::Tweens::LocalMove(rect, {to, at.y, 0}, time).SetLink(rect->GetGameObject());
}

}  // namespace game::w9dr::Update
