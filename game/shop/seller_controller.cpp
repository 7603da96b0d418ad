/*
 * Runs the seller's walks, speech, reactions and the handing over of the bottle by pairing
 * animator states with tweens, sounds and timed calls. Both walks share one helper and one list of
 * points, read forwards to leave and backwards to enter. Speech is bracketed by the IsSpeak flag,
 * which must be cleared on each way out of a greeting. EnterShop dresses the held potion for the
 * current order, and ShowPotionOnTable later swaps it for a free-standing copy.
 */
#include "game/shop/seller_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "audio/audio_handler.h"
#include "audio/audio_handler_extensions.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/data/instantiate.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/shop/eyes_adjuster.h"

namespace game {

namespace {

constexpr const char* kStepSound = "shagi";
constexpr const char* kSit = "idle_sit";
constexpr const char* kWalk = "walk_footOUT";
constexpr int kPathResolution = 10;

// Each array lists clips in playing order, and the last place matters: the greeting's callback
// fires just before that clip. The arrays have static storage, so the spans in the table below
// stay valid.
constexpr const char* kColds[] = {"kx-8", "kx-9", "kx-7"};
constexpr const char* kAntipyretic[] = {"kx-12", "kx-9", "kx-11"};
constexpr const char* kLifeForce[] = {"kx-14", "kx-9", "kx-13"};
constexpr const char* kYouth[] = {"kx-16", "kx-9", "kx-15"};
constexpr const char* kLevitation[] = {"kx-31", "kx-9", "kx-32"};
constexpr const char* kDragonsBreath[] = {"kx-31", "kx-9", "kx-33"};
constexpr const char* kFirefly[] = {"kx-31", "kx-9", "kx-34"};
constexpr const char* kElectra[] = {"kx-31", "kx-9", "kx-35"};
constexpr const char* kSuperMagic[] = {"kx-9", "kx-41"};
constexpr const char* kGhost[] = {"kx-9", "kx-43"};
constexpr const char* kEarth[] = {"kx-9", "kx-47"};
constexpr const char* kElectric[] = {"kx-9", "kx-55"};
constexpr const char* kFire[] = {"kx-9", "kx-49"};
constexpr const char* kIce[] = {"kx-9", "kx-51"};
constexpr const char* kWater[] = {"kx-9", "kx-53"};
constexpr const char* kDressings[] = {"kx-18", "kx-40"};
constexpr const char* kColor[] = {"kx-18", "kx-9", "kx-29"};
constexpr const char* kEye[] = {"kx-18", "kx-9", "kx-23"};
constexpr const char* kHair[] = {"kx-18", "kx-9", "kx-19"};
constexpr const char* kBeard[] = {"kx-18", "kx-9", "kx-28"};
constexpr const char* kLips[] = {"kx-18", "kx-9", "kx-26"};
constexpr const char* kMustache[] = {"kx-18", "kx-9", "kx-27"};
constexpr const char* kTattoo[] = {"kx-18", "kx-9", "kx-24"};

using C = SellerController::Clips;
// The row count is part of the type and has to change with the rows. Beauty orders are filed by
// category, such as ElixirOfHairGrowth, not by a single style such as Hair_1. A name without a
// row, FairyPotion for one, takes the no-greeting branch of SpeakToEnterClient.
constexpr OrderedTable<Name, C, 23> kSpeakSounds{{
    {Name::ElixirForColds, C(kColds)},
    {Name::ElixirAntipyretic, C(kAntipyretic)},
    {Name::ElixirOfLifeForce, C(kLifeForce)},
    {Name::ElixirYouth, C(kYouth)},
    {Name::LevitationPotion, C(kLevitation)},
    {Name::PotionOfTheDragonsBreath, C(kDragonsBreath)},
    {Name::PotionOfTheFirefly, C(kFirefly)},
    {Name::Electra, C(kElectra)},
    {Name::ElixirSuperMagic, C(kSuperMagic)},
    {Name::GhostPotion, C(kGhost)},
    {Name::Elementalarth, C(kEarth)},
    {Name::ElementalOfElectricDischarge, C(kElectric)},
    {Name::ElementalOfFire, C(kFire)},
    {Name::ElementalOfIce, C(kIce)},
    {Name::ElementalWater, C(kWater)},
    {Name::TransformationsDressings, C(kDressings)},
    {Name::EssenceOfColor, C(kColor)},
    {Name::ElixirTheEye, C(kEye)},
    {Name::ElixirOfHairGrowth, C(kHair)},
    {Name::ElixirOfTheBeard, C(kBeard)},
    {Name::ElixirOfTheLips, C(kLips)},
    {Name::ElixirOfTheMustache, C(kMustache)},
    {Name::ElixirOfTheTattoo, C(kTattoo)},
}};

struct Reaction {
    const char* state;
    const char* sound;
};
constexpr Reaction kReactions[] = {
    {"reaction_1", "Emocii 2"}, {"reaction_2", "Emocii 3"}, {"reaction_3", "Emocii 4"}};

}  // namespace

const OrderedTable<game::Name, SellerController::Clips, 23>& SellerController::SpeakSounds() { return kSpeakSounds; }

void SellerController::Reflect(engine::FieldVisitor& f) {
    f("MovePosition", MovePosition);
    f("Potion", Potion);
    f("_eyeController", _eyeController);
    f.Method("ShowPotionOnTable", &SellerController::ShowPotionOnTable);
    f.Method("StopStepSounds", &SellerController::StopStepSounds);
    f.Method("StopSpeak", &SellerController::StopSpeak);
    f.Method("SetDefPosition", &SellerController::SetDefPosition);
}

// The animator may sit on a child object. Code that plays a state or sets the flag tests for it
// first, so sounds and movement do not depend on finding one.
void SellerController::Awake() { _animator = GetGameObject()->GetComponentInChildren<engine::Animator>(true); }

void SellerController::Start() {
    // The held potion shows at scene start only when the game is in the ReturnPotion state;
    // otherwise it stays hidden until EnterShop.
    if (engine::GameObject* potion = Potion.Get()) potion->SetActive(DataBase::Status() == StatusGame::ReturnPotion);
}

engine::Transform* SellerController::LookAt() const {
    EyesAdjuster* eyes = _eyeController.Get();
    return eyes ? eyes->GetTarget() : nullptr;
}

void SellerController::SetLookAt(engine::Transform* target) {
    if (EyesAdjuster* eyes = _eyeController.Get()) eyes->SetTarget(target);
}

void SellerController::Sit() {
    if (_animator) _animator->Play(kSit);
}

// The loop has no end of its own, so a timed call stops it after kWalkSeconds, the same constant
// that sets the length of the path tween. The method is named by a string here, so renaming
// StopStepSounds means changing this line too.
void SellerController::StartStepSounds() {
    QLM::AudioHandler steps = QLM::AudioControllerBase::Play(std::vector<std::string>{kStepSound});
    QLM::AudioHandlerExtensions::SetLoop(steps, true).Start();
    Invoke("StopStepSounds", kWalkSeconds);
}

engine::Tween SellerController::Walk(std::vector<engine::Vector3> path, float turn) {
    StartStepSounds();
    engine::Transform* t = GetTransform();
    if (path.empty()) return {};
    // Jumping to the first point makes the walk independent of where she stood before. It also has
    // to precede the std::move below, after which the path may no longer be read.
    t->SetPosition(path.front());
    if (_animator) _animator->Play(kWalk);
    t->SetLocalEulerAngles({0, turn, 0});
    return engine::Tweens::Path(t, std::move(path), kWalkSeconds, engine::PathType::Linear, engine::PathMode::Full3D,
                                kPathResolution)
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
}

// Unassigned points are skipped, so the walk joins the remaining ones directly. Points A, B, C
// give A to C here and C to A in EnterShop.
engine::Tween SellerController::ExitShop() {
    std::vector<engine::Vector3> path;
    for (const auto& point : MovePosition)
        if (point) path.push_back(point->Position());
    return Walk(std::move(path), 0);
}

engine::Tween SellerController::EnterShop() {
    if (engine::GameObject* potion = Potion.Get()) {
        // The sprite is replaced before the potion is shown, so the previous order's bottle never
        // appears in her hand.
        if (auto* renderer = potion->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(DataBase::GetInstance()->GetSpriteByEnum(DataBase::NeedPotionData().Potion));
        SetLookAt(potion->GetTransform());
        potion->SetActive(true);
    }
    std::vector<engine::Vector3> path;
    for (auto it = MovePosition.rbegin(); it != MovePosition.rend(); ++it)
        if (*it) path.push_back((*it)->Position());
    engine::Tween walk = Walk(std::move(path), 180);
    // Ending through SetDefPosition puts her exactly on the first point, facing 180 degrees and
    // seated, instead of leaving her in the walking state.
    walk.OnComplete([this] { SetDefPosition(); });
    return walk;
}

// Without a first point she only turns and sits where she is.
void SellerController::SetDefPosition() {
    engine::Transform* t = GetTransform();
    if (!MovePosition.empty() && MovePosition.front()) t->SetPosition(MovePosition.front()->Position());
    t->SetLocalEulerAngles({0, 180, 0});
    Sit();
}

void SellerController::StopStepSounds() { QLM::AudioControllerBase::StopSound(kStepSound); }

engine::Routine SellerController::SetBottleOnTable() {
    // The flag has to be lowered before the clip starts, because ShowPotionOnTable raises it while
    // the clip plays. If it is still down when the clip's time is over, the bottle is placed from
    // here, so the routine does not end with it in her hand.
    bottle_on_table_ = false;
    if (_animator) _animator->Play(kBottleClip);
    co_await engine::Seconds(Extensions::Extensions::GetClipLen(_animator.Get(), kBottleClip));
    if (!bottle_on_table_) {
        engine::Debug::LogError("SellerController: \"butilka\" ended without putting the bottle on the table; putting it there");
        ShowPotionOnTable();
    }
}

void SellerController::ShowPotionOnTable() {
    engine::GameObject* potion = Potion.Get();
    if (!potion) return;
    bottle_on_table_ = true;
    engine::Transform* held = potion->GetTransform();
    engine::GameObject* copy = engine::Instantiate(potion);
    engine::Transform* t = copy->GetTransform();
    BottleOnTable = t;
    // The copy takes the held bottle's world position, rotation and scale, because it no longer
    // hangs from the hand. A bottle of local scale 2 under a hand scaled 0.5 has a lossy scale of
    // 1, and that is what the copy gets.
    t->SetPosition(held->Position());
    t->SetEulerAngles(held->EulerAngles());
    t->SetLocalScale(held->LossyScale());
    potion->SetActive(false);
    // The copy is activated explicitly because the held potion may have been inactive when it was
    // copied. Her gaze then moves to the copy, as the original is now hidden.
    copy->SetActive(true);
    SetLookAt(t);
}

engine::Routine SellerController::SpeakToEnterClient(std::function<void()> callBack) {
    if (_animator) _animator->SetBool(kIsSpeak, true);
    const game::Name potion = DataBase::NeedPotion();
    const Clips* row = kSpeakSounds.Find(potion);
    if (!row || row->empty()) {
        engine::Debug::LogError("SellerController: no greeting for " + engine::EnumName(potion));
        // The callback still runs when there is no greeting, so whatever waits for it can go on.
        if (callBack) callBack();
        StopSpeak();
        co_return;
    }
    for (size_t i = 0; i < row->size(); ++i) {
        // Tested before playing, so for ElixirForColds the callback comes after kx-8 and kx-9 have
        // run their time and before kx-7 starts. A single-clip row would call it at once.
        if (i + 1 == row->size() && callBack) callBack();
        const float left = QLM::AudioController::PlaySound((*row)[i], QLM::StreamGroup::FX);
        co_await engine::Seconds(left);
    }
    StopSpeak();
}

void SellerController::SpeakToEnterClient() { StartCoroutine(IESpeakToEnterClient()); }

// Passing nullptr selects the overload that takes a callback, and the empty function is then
// skipped there.
engine::Routine SellerController::IESpeakToEnterClient() { co_await SpeakToEnterClient(nullptr); }

void SellerController::Speak(const std::string& sound) {
    // A pending StopSpeak from an earlier line would cut this one's animation short. If a 4 s clip
    // is followed after 1 s by a 5 s clip, the old call would clear the flag at 4 s, although the
    // new clip lasts until 6 s.
    CancelInvoke("StopSpeak");
    if (_animator) _animator->SetBool(kIsSpeak, true);
    const float left = QLM::AudioController::PlaySound(sound, QLM::StreamGroup::FX);
    Invoke("StopSpeak", left);
}

void SellerController::StopSpeak() {
    if (_animator) _animator->SetBool(kIsSpeak, false);
}

void SellerController::TransformationReaction() {
    // The upper bound equals the number of entries in kReactions, so adding a reaction means
    // raising it as well.
    const Reaction& r = kReactions[engine::Random::Range(0, 3)];
    if (_animator) _animator->Play(r.state);
    QLM::AudioController::PlaySound(r.sound);
}

}  // namespace game
