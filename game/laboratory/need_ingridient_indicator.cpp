/*
 * Decides from the saved data whether the picture of a missing main ingredient is shown. Start
 * hides the window and goes on only in the NeedIngridient status; in the stall it also subscribes
 * Check to the purchases. Check looks up potion, recipe and stock in turn, then either opens the
 * window or hands over to HideWindowInLepricon.
 */
#include "game/laboratory/need_ingridient_indicator.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/navigation/lepricon_controller.h"

namespace game::Assets::Game::Scripts {

namespace {
bool InStall() { return QLM::SceneLoader::GetCurrentScene() == QLM::Scenes::Leprikon; }
}  // namespace

void NeedIngridientIndicator::Reflect(engine::FieldVisitor& f) {
    f("Window", Window);
    f("ImageOfIngridient", ImageOfIngridient);
    f.Method("Check", &NeedIngridientIndicator::Check);
    f.Method("HideWindowInLepricon", &NeedIngridientIndicator::HideWindowInLepricon);
}

void NeedIngridientIndicator::Start() {
    _dataBase = DataBase::GetInstance();
    if (engine::GameObject* window = Window.Get()) window->SetActive(false);
    if (DataBase::Status() != StatusGame::NeedIngridient) return;
    // HideWindowInLepricon puts the window back at this position, so it is recorded before the
    // first Check.
    _startPosition = GetTransform()->Position();
    if (InStall()) {
        stall_ = engine::GameObject::FindObjectOfType<LepriconController>();
        if (LepriconController* stall = stall_.Get()) stall->OnBuy.Add({this, &NeedIngridientIndicator::Check});
    }
    Check();
}

void NeedIngridientIndicator::OnDestroy() {
    // stall_ is set only when Start has subscribed, so outside the stall there is nothing to
    // remove. The pair must equal the one that was added.
    if (LepriconController* stall = stall_.Get()) stall->OnBuy.Remove({this, &NeedIngridientIndicator::Check});
}

void NeedIngridientIndicator::Check() {
    DataBase* db = _dataBase.Get();
    if (!db) return;
    const game::Name potion = DataBase::NeedPotion();
    if (potion == game::Name::None) return;
    game::Name main = game::Name::None;
    try {
        main = db->GetRecipeByPotionName(potion).GetMain();
    } catch (const std::exception& e) {
        // A recipe that can't be read is logged and leaves the window as it is; the exception must
        // not travel on into the stall's purchase event.
        engine::Debug::LogError(std::string("NeedIngridientIndicator: ") + e.what());
        return;
    }
    if (main == game::Name::None) return;
    const DataBaseValue* row = db->GetValueByName(main);
    if (!row) return;
    if (row->GetAmount() > 0) {
        HideWindowInLepricon();
        return;
    }
    engine::GameObject* window = Window.Get();
    // A window that is already open keeps its picture, so repeated checks change nothing while the
    // stock is still 0.
    if (!window || window->ActiveSelf()) return;
    if (engine::Image* image = ImageOfIngridient.Get()) image->SetSprite(db->GetSpriteByEnum(main));
    window->SetActive(true);
}

void NeedIngridientIndicator::HideWindowInLepricon() {
    engine::GameObject* window = Window.Get();
    if (!window) return;
    if (!InStall()) {
        window->SetActive(false);
        return;
    }
    engine::Transform* t = window->GetTransform();
    // Read before the tween starts, since the shrink ends at zero and the old scale could not be
    // recovered from it.
    const engine::Vector3 scale = t->LocalScale();
    engine::Ref<engine::GameObject> target(window);
    const engine::Vector3 home = _startPosition;
    engine::Tweens::Scale(t, engine::Vector3::Zero, kShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(window)
        .OnComplete([target, scale, home] {
            engine::GameObject* w = target.Get();
            if (!w) return;
            // Hidden first and restored afterwards, so the window doesn't flash at full size; the
            // next Check can then open it ready to be seen.
            w->SetActive(false);
            w->GetTransform()->SetLocalScale(scale);
            w->GetTransform()->SetPosition(home);
        });
}

}  // namespace game::Assets::Game::Scripts
