/*
 * Plays the intro as a relay: a step triggers animators, starts a move or a delay, and passes the
 * next step along as the callback. Start binds the skip button and begins the walk; the last step
 * loads the map. Some side effects (sounds, the clothes, one order shift) run on their own delays
 * beside the relay and do not hold it up. `_time` keeps the last length measured, and the knocking
 * hand reads it only after its move, so nothing may call ClipLen in between.
 */
#include "game/navigation/start_cut_scene_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/extensions.h"
#include "game/navigation/e_transform.h"

namespace game {

using engine::Tweens;
using engine::Vector3;

namespace {

constexpr const char* kLogTag = "StartCutSceneController: ";

// The chain's fixed times, in seconds.
constexpr float kWalkToBuilding = 3.5f;
// Shorter than the 0.9 s step it runs beside, so the witch's sprites change order 0.1 s before she
// reaches her first place.
constexpr float kWitchOrderDelay = 0.8f;
constexpr float kWitchStep = 0.9f;
constexpr float kShine = 1.7f;
constexpr float kClothesDelay = 1.2f;
constexpr float kBroomDelay = 2.5f;
constexpr float kFlight = 2.2f;
constexpr float kCamera = 1.5f;
constexpr float kWalkToHouse = 1.5f;
constexpr float kIntoHouse = 0.9f;
// Counted from the start of the hand's 0.9 s move, so the sound comes 0.4 s before the hand is at
// the door.
constexpr float kHandAppearingDelay = 0.5f;
constexpr float kHandToDoor = 0.9f;
// Counted from the hand's arrival at the door. The move to its target takes 0.5 s of this, so the
// knock sounds 0.5 s after that move ends.
constexpr float kKnockingDelay = 1;
constexpr float kHandToTarget = 0.5f;
constexpr float kHandBack = 1.2f;
constexpr float kMonsterPhase = 0.2f;
// Shorter than the 1.5 s camera move started in the same step, so the map is requested 0.3 s
// before that move would end.
constexpr float kBeforeMap = 1.2f;
constexpr int kPathResolution = 10;

// Where the chain goes; z is 0 unless a camera place.
constexpr Vector3 kWitchOutside{3.3f, -2.8f, 0};
constexpr Vector3 kWitchBeforeHeroine{2.3f, -4, 0};
constexpr Vector3 kWitchInTheSky{-12.82f, 4.63f, 0};
constexpr Vector3 kBeforeHouse{1.36f, -4.41f, 0};
constexpr Vector3 kInTheDoor{3.36f, -2.86f, 0};
constexpr Vector3 kHandAtDoor{-3.7f, -0.8f, 0};
constexpr Vector3 kHandTargetPos{-1.03f, -0.66f, 0};
// The camera places keep z at -10 because the tween moves the whole position; a z of 0 would bring
// the camera into the plane of the characters' places.
constexpr Vector3 kCameraPos{-1.31f, -1.33f, -10};
constexpr Vector3 kEndPosOfCamera{3.43f, -1.39f, -10};
constexpr Vector3 kCameraHome{0, 0, -10};
// Orthographic sizes, where smaller means closer: 3.5 for the walk to the house, 2 for the hand at
// the door, 5 for the end.
constexpr float kHouseZoom = 3.5f;
constexpr float kDoorZoom = 2;
constexpr float kHomeZoom = 5;

// Animator triggers, clips and states.
constexpr const char* kPlompiIdle = "Set_plompi_idle";
constexpr const char* kPlompiJoy = "Set_plompi_joy";
constexpr const char* kPlompiCatchBook = "Set_plompi_catch_book";
constexpr const char* kPlompiWalk = "Set_plompi_walk";
constexpr const char* kWitchWalk = "Witch_walk";
constexpr const char* kWitchIdle = "Witch_idle";
constexpr const char* kWitchChangeClothes = "Witch_change_clothes";
constexpr const char* kWitchThrowBook = "Witch_throw_book";
constexpr const char* kWitchSitOnBroom = "Witch_sit_on_broom";
// This name and the next serve both as triggers and as the clips whose length is waited for, so
// the door's animator needs each under the same name.
constexpr const char* kOpenDoor = "Open_door";
constexpr const char* kCloseDoor = "Close_door";
constexpr const char* kJoyClip = "joy";
constexpr const char* kCatchBookClip = "catch_book";
constexpr const char* kChangeClothesClip = "change_clothes";
constexpr const char* kThrowBookClip = "throw_book";
constexpr const char* kKnockAnimation = "animation";
constexpr const char* kMonsterIdle = "idle";

// Sounds.
constexpr const char* kWitchVoice = "kx-4";
constexpr const char* kHandAppearing = "hand_appearing";
constexpr const char* kHandKnocking = "hand_knocking";

void LogMissing(const char* field) { engine::Debug::LogError(std::string(kLogTag) + field + " is missing"); }

// Returns null after logging, and the callers skip only what needed the object. It logs at every
// use, so one empty scene field can give several errors in a run.
template <class T>
T* Need(const engine::Ref<T>& ref, const char* field) {
    if (T* p = ref.Get()) return p;
    LogMissing(field);
    return nullptr;
}

void PlayFx(const char* name) { QLM::AudioController::PlaySound(name, QLM::StreamGroup::FX, 1, false); }

}  // namespace

void StartCutSceneController::Reflect(engine::FieldVisitor& f) {
    f("_plompiChar", _plompiChar);
    f("_plompiAnim", _plompiAnim);
    f("_plompiBow", _plompiBow);
    f("_plompiClothes", _plompiClothes);
    f("_plompiBook", _plompiBook);
    f("_witchChar", _witchChar);
    f("_witchAnim", _witchAnim);
    f("_witchBook", _witchBook);
    f("_doorAnim", _doorAnim);
    f("_zombieHand", _zombieHand);
    f("_skeletonAnimation", _skeletonAnimation);
    f("_monstersHolder", _monstersHolder);
    f("_wayPoints", _wayPoints);
    f("_hallo", _hallo);
    f("_skipButton", _skipButton);
    f("soundName", soundName);
}

// ---- lifecycle ----

void StartCutSceneController::Awake() {
    // Taken before any tween moves the hand, because HandWithdraws brings it back to this place.
    if (engine::Transform* hand = Need(_zombieHand, "_zombieHand")) _startPosOfHand = hand->Position();
    // Undone in HeroineInside: a sprite with order 5 is drawn at 35 until she is in the house.
    ShiftOrders(_plompiChar, "_plompiChar", kSortingShift);
    _handTargetPos = kHandTargetPos;
    _cameraPos = kCameraPos;
    _endPosOfCamera = kEndPosOfCamera;
}

void StartCutSceneController::OnEnable() {
    QLM::AudioController::PlaySound(soundName, QLM::StreamGroup::MUSIC, kMusicVolume, true);
}

void StartCutSceneController::Start() {
    SkipCutScene();
    MovePlompiToBuilding();
}

void StartCutSceneController::SkipCutScene() {
    if (engine::Button* skip = Need(_skipButton, "_skipButton"))
        skip->onClick.AddListener({this, &StartCutSceneController::Skip});
}

void StartCutSceneController::Skip() {
    // The chain's delayed calls are tweens too: none of them runs after this.
    Tweens::KillAll(false);
    // The tweens are gone by now, so no step still under way can reach GoToMap and ask for the map
    // a second time.
    QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1);
}

// ---- the chain ----

void StartCutSceneController::MovePlompiToBuilding() {
    engine::Transform* plompi = Need(_plompiChar, "_plompiChar");
    if (!plompi || _wayPoints.empty()) {
        // Need has already logged a missing heroine, so only an empty path is reported here.
        // Either way the next step comes after the same 3.5 s.
        if (plompi) LogMissing("_wayPoints");
        After(kWalkToBuilding, [this] { AtTheBuilding(); });
        return;
    }
    Tweens::Path(plompi, _wayPoints, kWalkToBuilding, engine::PathType::Linear, engine::PathMode::Full3D,
                 kPathResolution)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { AtTheBuilding(); })
        .SetLink(this);
}

void StartCutSceneController::AtTheBuilding() {
    Trigger(_plompiAnim, "_plompiAnim", kPlompiIdle);
    // No trigger is sent for this first opening: the animator is switched on, and the chain waits
    // for the length of the opening clip.
    if (engine::Animator* door = Need(_doorAnim, "_doorAnim")) door->SetEnabled(true);
    After(ClipLen(_doorAnim, "_doorAnim", kOpenDoor), [this] { WitchComesOut(); });
}

void StartCutSceneController::WitchComesOut() {
    QLM::AudioController::PlaySound(kWitchVoice, QLM::StreamGroup::VOICE, 1, false);
    Trigger(WitchAnimator(), "_witchChar's animator", kWitchWalk);
    // This delay and the move below start together; only the end of the move continues the chain.
    After(kWitchOrderDelay, [this] { ShiftOrders(_witchChar, "_witchChar", kSortingShift); });
    MoveTo(_witchChar, "_witchChar", kWitchOutside, kWitchStep, [this] { WitchStepsForward(); });
}

void StartCutSceneController::WitchStepsForward() {
    MoveTo(_witchChar, "_witchChar", kWitchBeforeHeroine, kWitchStep, [this] { WitchStandsBeforeHeroine(); });
}

void StartCutSceneController::WitchStandsBeforeHeroine() {
    Trigger(WitchAnimator(), "_witchChar's animator", kWitchIdle);
    // The second shift of 30: a witch sprite with order 5 went to 35 on the way out and is at 65
    // from here on, while the heroine's sprites are raised by 30 only.
    ShiftOrders(_witchChar, "_witchChar", kSortingShift);
    Trigger(_doorAnim, "_doorAnim", kCloseDoor);
    Trigger(_plompiAnim, "_plompiAnim", kPlompiJoy);
    // The door closes while the heroine rejoices; only the length of her clip times the next step.
    After(ClipLen(_plompiAnim, "_plompiAnim", kJoyClip), [this] { ChangeClothesAfterShine(); });
}

void StartCutSceneController::ChangeClothesAfterShine() {
    for (const auto& shine : _hallo)
        if (engine::ParticleSystem* system = Need(shine, "_hallo")) system->Play();
    After(kShine, [this] { HideShine(); });
}

void StartCutSceneController::HideShine() {
    for (const auto& shine : _hallo)
        if (engine::ParticleSystem* system = Need(shine, "_hallo")) system->GetGameObject()->SetActive(false);
    // Runs beside the witch's clip, not after it. The chain goes on once the clip's length has
    // passed, so a clip shorter than 1.2 s would let the book be thrown before the clothes change.
    After(kClothesDelay, [this] {
        // Each part is flipped, so one list holds both outfits: what is visible goes and what is
        // hidden appears. Running this twice would bring the old clothes back.
        for (const auto& clothes : _plompiClothes)
            if (engine::GameObject* part = Need(clothes, "_plompiClothes")) part->SetActive(!part->ActiveSelf());
        SetShown(_plompiBow, "_plompiBow", false);
    });
    Trigger(WitchAnimator(), "_witchChar's animator", kWitchChangeClothes);
    After(ClipLen(WitchAnimator(), "_witchChar's animator", kChangeClothesClip), [this] { WitchThrowsBook(); });
}

void StartCutSceneController::WitchThrowsBook() {
    Trigger(WitchAnimator(), "_witchChar's animator", kWitchThrowBook);
    After(ClipLen(WitchAnimator(), "_witchChar's animator", kThrowBookClip), [this] { HeroineCatchesBook(); });
}

void StartCutSceneController::HeroineCatchesBook() {
    // The book changes hands as two objects: the witch's vanishes at once, the heroine's appears
    // when the catching clip's length is over, just before the witch prepares to leave.
    SetShown(_witchBook, "_witchBook", false);
    Trigger(_plompiAnim, "_plompiAnim", kPlompiCatchBook);
    After(ClipLen(_plompiAnim, "_plompiAnim", kCatchBookClip), [this] {
        SetShown(_plompiBook, "_plompiBook", true);
        WitchFlyAway();
    });
}

void StartCutSceneController::WitchFlyAway() {
    Trigger(_witchAnim, "_witchAnim", kWitchSitOnBroom);
    // A fixed wait, not the length of a clip; a change to the broom animation needs this time
    // adjusted by hand.
    After(kBroomDelay, [this] { WitchToTheSky(); });
}

void StartCutSceneController::WitchToTheSky() {
    MoveTo(_witchChar, "_witchChar", kWitchInTheSky, kFlight, [this] { MovePlompiToHouse(); });
}

void StartCutSceneController::MovePlompiToHouse() {
    // The heroine starts walking only when the camera's 1.5 s move has ended.
    CameraTo(kHouseZoom, _cameraPos, [this] { HeroineWalksToHouse(); });
}

void StartCutSceneController::HeroineWalksToHouse() {
    Trigger(_plompiAnim, "_plompiAnim", kPlompiWalk);
    MoveTo(_plompiChar, "_plompiChar", kBeforeHouse, kWalkToHouse, [this] { HeroineEntersHouse(); });
}

void StartCutSceneController::HeroineEntersHouse() {
    // The opening is not waited for: the door and the 0.9 s walk into the doorway run at the same
    // time.
    Trigger(_doorAnim, "_doorAnim", kOpenDoor);
    MoveTo(_plompiChar, "_plompiChar", kInTheDoor, kIntoHouse, [this] { HeroineInside(); });
}

void StartCutSceneController::HeroineInside() {
    // Takes back the shift from Awake, so her sprites return to the orders they have in the scene.
    ShiftOrders(_plompiChar, "_plompiChar", -kSortingShift);
    Trigger(_plompiAnim, "_plompiAnim", kPlompiIdle);
    // She turns round to face the door.
    if (engine::Transform* plompi = _plompiChar.Get()) {
        // Changing the sign of x mirrors her and keeps her width, 0.8 becoming -0.8; the current
        // scale is read because a fixed value would lose it.
        const Vector3 scale = plompi->LocalScale();
        plompi->SetLocalScale({-scale.x, scale.y, 0});
    }
    Trigger(_doorAnim, "_doorAnim", kCloseDoor);
    After(ClipLen(_doorAnim, "_doorAnim", kCloseDoor), [this] { MoveZombieHandToDoor(); });
}

void StartCutSceneController::MoveZombieHandToDoor() {
    // The camera gets no callback because the hand leads from here. The hand arrives after 0.9 s,
    // so the knocking step starts while the camera still has 0.6 s to go.
    CameraTo(kDoorZoom, _endPosOfCamera, nullptr);
    After(kHandAppearingDelay, [] { PlayFx(kHandAppearing); });
    MoveTo(_zombieHand, "_zombieHand", kHandAtDoor, kHandToDoor, [this] { HandKnocks(); });
}

void StartCutSceneController::HandKnocks() {
    After(kKnockingDelay, [] { PlayFx(kHandKnocking); });
    // Still holds the length of the closing clip; without this reset a missing skeleton would make
    // the hand wait that long.
    _time = 0;
    if (engine::SkeletonAnimation* skeleton = Need(_skeletonAnimation, "_skeletonAnimation")) {
        engine::AnimationState* state = skeleton->GetAnimationState();
        // Played once on track 0, without looping, since the wait below covers a single run.
        auto entry = state ? state->SetAnimation(0, kKnockAnimation, false) : nullptr;
        if (entry)
            _time = entry->AnimationEnd();
        else
            engine::Debug::LogError(std::string(kLogTag) + "the skeleton has no animation \"" + kKnockAnimation + "\"");
    }
    // The inner lambda captures `this`, so `_time` is read when the move ends. The animation has
    // then run for 0.5 s already: one that ends at 2 s is followed by a withdrawal 2.5 s after
    // this step began.
    MoveTo(_zombieHand, "_zombieHand", _handTargetPos, kHandToTarget, [this] { After(_time, [this] { HandWithdraws(); }); });
}

void StartCutSceneController::HandWithdraws() {
    MoveTo(_zombieHand, "_zombieHand", _startPosOfHand, kHandBack, [this] { MonstersAtTheDoor(); });
}

void StartCutSceneController::MonstersAtTheDoor() {
    Trigger(_doorAnim, "_doorAnim", kOpenDoor);
    CameraTo(kHomeZoom, kCameraHome, nullptr);
    if (engine::Transform* holder = Need(_monstersHolder, "_monstersHolder")) {
        holder->GetGameObject()->SetActive(true);
        // Each monster a fifth of its idle later than the one before, so the crowd does not move as one.
        int k = 0;
        // Children without an animator advance the count too: with animators on the first, second
        // and fourth child, they start at 0, 0.2 and 0.6 of the idle.
        for (engine::Transform* monster : holder->Children()) {
            if (auto* animator = monster->GetComponent<engine::Animator>())
                animator->Play(kMonsterIdle, 0, kMonsterPhase * static_cast<float>(k));
            ++k;
        }
    }
    After(kBeforeMap, [this] { GoToMap(); });
}

void StartCutSceneController::GoToMap() { QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1); }

// ---- means ----

void StartCutSceneController::MoveTo(const engine::Ref<engine::Transform>& target, const char* field,
                                     const Vector3& to, float seconds, Next next) {
    engine::Transform* t = Need(target, field);
    if (!t) {
        After(seconds, std::move(next));
        return;
    }
    Tweens::Move(t, to, seconds).SetEase(engine::Ease::Linear).OnComplete(std::move(next)).SetLink(this);
}

void StartCutSceneController::CameraTo(float size, const Vector3& position, Next next) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        LogMissing("the main camera");
        // An empty `next` means that no step waits for the camera, so no delay is needed.
        if (next) After(kCamera, std::move(next));
        return;
    }
    // Zoom and move last equally long, and only the move carries `next`, so the following step
    // starts once.
    Tweens::OrthoSize(camera, size, kCamera).SetEase(engine::Ease::Linear).SetLink(this);
    Tweens::Move(camera->GetTransform(), position, kCamera)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(next))
        .SetLink(this);
}

void StartCutSceneController::After(float seconds, Next next) {
    // The callbacks hold a bare `this`, which is why this delay, like the moves, is linked to the
    // component.
    Tweens::DelayedCall(seconds, std::move(next)).SetLink(this);
}

void StartCutSceneController::Trigger(const engine::Ref<engine::Animator>& animator, const char* field,
                                      const char* trigger) {
    // A missing animator costs only the trigger; the step's move or delay still runs.
    if (engine::Animator* a = Need(animator, field)) a->SetTrigger(trigger);
}

float StartCutSceneController::ClipLen(const engine::Ref<engine::Animator>& animator, const char* field,
                                       const char* clip) {
    // Need may return null here, so GetClipLen has to accept a null animator.
    _time = Extensions::Extensions::GetClipLen(Need(animator, field), clip);
    return _time;
}

void StartCutSceneController::ShiftOrders(const engine::Ref<engine::Transform>& root, const char* field, int delta) {
    if (engine::Transform* t = Need(root, field)) Extensions::ETransform::ChangeOrderRecursively(t, delta);
}

void StartCutSceneController::SetShown(const engine::Ref<engine::Transform>& target, const char* field, bool shown) {
    if (engine::Transform* t = Need(target, field)) t->GetGameObject()->SetActive(shown);
}

engine::Ref<engine::Animator> StartCutSceneController::WitchAnimator() const {
    // Fetched without logging: the callers pass the result to Need, which reports a missing witch
    // or animator under their label.
    engine::Transform* witch = _witchChar.Get();
    return witch ? witch->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace game
