/*
 * Runs the hunt as a chain of timed steps. Awake readies the dial, the bar and the window and
 * subscribes to the first two; Start sets the ghosts coming and, through delayed calls, leads to
 * the briefing, then the dial and the bar, then the suction spot. Time running out and a full bar
 * both end in StartEnding, whose coroutine stops the spawning, waits for `ghostsCount` to reach
 * zero and opens the window. `_winThisGame` and `windowOpened_` carry the result between the event
 * handlers and that coroutine.
 */
#include "game/minigames/ghost_hunt/ghosts_collection_controller.h"

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "audio/language_audio.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/data/instantiate.h"
#include "engine/tween/tweens.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/ghost_hunt/endless_field_controller.h"
#include "game/minigames/ghost_hunt/ghost.h"

namespace game {

namespace {
// Parked and shown positions share their x, so the slides are vertical: 190 units for the dial, 90
// for the bar.
const engine::Vector3 kParkedDial{540, 100, 0};
const engine::Vector3 kShownDial{540, -90, 0};
const engine::Vector3 kParkedBar{0, 40, 0};
const engine::Vector3 kShownBar{0, -50, 0};
constexpr float kSlideSeconds = 1;
constexpr float kFirstGhostDelay = 0.5f;
constexpr float kBriefingDelay = 0.5f;
// The bar and the dial come in this long before the briefing line ends.
constexpr float kBarBeforeLineEnds = 1;
// As long as kSlideSeconds, so the spot becomes active when the slide-in is due to end.
constexpr float kSpotAfterBar = 1;
constexpr float kPauseBeforeWindow = 0.5f;
// What a cooldown that is not above zero becomes, so that ghosts still come one after another.
constexpr float kFallbackCooldown = 2;

constexpr const char* kCleanerSound = "cleaner";
constexpr const char* kHuntMusic = "apris_la_chasse";
constexpr int kMouthLayer = 1;
constexpr const char* kMouthTalking = "idle_talk_mouth_only";
constexpr const char* kMouthStill = "New State";

GhostWaypointScreenSide Opposite(GhostWaypointScreenSide side) {
    return side == GhostWaypointScreenSide::Left ? GhostWaypointScreenSide::Right : GhostWaypointScreenSide::Left;
}
}  // namespace

// The method names must match the strings given to Invoke, InvokeRepeating and CancelInvoke below,
// which find these steps by name.
void GhostsCollectionController::Reflect(engine::FieldVisitor& f) {
    f("_bgController", _bgController);
    f("rearSight", rearSight);
    f("wembiAnimator", wembiAnimator);
    f("ghostPrefabs", ghostPrefabs);
    f("ghostCooldown", ghostCooldown);
    f("waypoints", waypoints);
    f.Method("ShowProgressBar", &GhostsCollectionController::ShowProgressBar);
    f.Method("SpawnGhost", &GhostsCollectionController::SpawnGhost);
    f.Method("SetWembiAnimationSpeed", &GhostsCollectionController::SetWembiAnimationSpeed);
}

// Ties a delayed call to this component and remembers it for OnDestroy. An inactive tween is
// dropped. Finished tweens stay in the list, which is fine for the few one-time calls made here.
void GhostsCollectionController::Keep(engine::Tween tween) {
    if (!tween.IsActive()) return;
    tween.SetLink(this);
    _destroyableTweens.push_back(tween);
}

// ---- set-up and start ----

void GhostsCollectionController::Awake() {
    if (TimeController* dial = TimeController::Instance()) {
        // The dial is set up at its parked place first; the count itself starts later, in
        // ShowProgressBar.
        dial->ActivateTimer(kParkedDial, false);
        dial->TimeIsOverEvent.Add(engine::Action<>(this, &GhostsCollectionController::EndLevel));
    }
    if (ProgressBar* bar = ProgressBar::Instance()) {
        bar->ActivateProgressBar(kParkedBar, kPointsToWin, 0);
        bar->OnMaxPointsReached.Add(engine::Action<>(this, &GhostsCollectionController::MaxPointsReachedHandler));
    }
    if (PopUpList* window = PopUpList::Instance()) window->ActivatePopUpWindow();
    if (EndlessFieldController* field = _bgController.Get()) field->InitBackground();
}

void GhostsCollectionController::Start() {
    if (EndlessFieldController* field = _bgController.Get()) field->StartMovingWorld();
    if (engine::Animator* wembi = wembiAnimator.Get()) wembi->SetTrigger("Walk");
    float cooldown = ghostCooldown;
    // Written as a negation so that NaN is caught as well as zero and negative values. Only the
    // local copy is replaced; the field keeps its scene value.
    if (!(cooldown > 0)) {
        engine::Debug::LogError("GhostsCollectionController: ghostCooldown must be above zero; a ghost comes every " +
                                std::to_string(kFallbackCooldown) + " s");
        cooldown = kFallbackCooldown;
    }
    // Ghosts already fly during the briefing, when they cannot be caught yet.
    InvokeRepeating("SpawnGhost", kFirstGhostDelay, cooldown);
    QLM::AudioController::PlaySound(kCleanerSound, QLM::StreamGroup::FX, 0.4f, false);
    QLM::AudioController::PlaySound(kHuntMusic, QLM::StreamGroup::FX, 0.6f, true);
    Keep(engine::Tweens::DelayedCall(kBriefingDelay, [this] { OpenBriefing(); }));
}

void GhostsCollectionController::OpenBriefing() {
    const engine::AudioClip* clip = QLM::LanguageAudio::GetSoundByName(kBriefingLine, true);
    if (engine::Animator* wembi = wembiAnimator.Get()) wembi->Play(kMouthTalking, kMouthLayer);
    // Without a clip the delay is 0, so the mouth goes still at once instead of talking on with no
    // line to speak.
    Keep(engine::Tweens::DelayedCall(clip ? clip->Length() : 0, [this] {
        if (engine::Animator* wembi = wembiAnimator.Get()) wembi->Play(kMouthStill, kMouthLayer);
    }));
    // A line that cannot be played reads as 0.1 s: the hunt then begins on the next frame.
    const float line = QLM::AudioController::PlaySound(kBriefingLine, QLM::StreamGroup::VOICE, 0.6f, false);
    // For a line of 6 s the bar and the dial come in after 5 s and the spot 1 s later, just as the
    // line ends.
    Invoke("ShowProgressBar", line - kBarBeforeLineEnds);
}

void GhostsCollectionController::ShowProgressBar() {
    TimeController* dial = TimeController::Instance();
    if (dial) dial->ShowTimer(kShownDial, kSlideSeconds);
    if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowProgressBar(kShownBar, kSlideSeconds);
    // The count is started together with the slide, not after it. The spot follows 1 s later,
    // which leaves about 39 of the 40 seconds for catching.
    if (dial) dial->StartCount(kHuntSeconds);
    Keep(engine::Tweens::DelayedCall(kSpotAfterBar, [this] {
        if (engine::GameObject* spot = rearSight.Get()) spot->SetActive(true);
    }));
}

// ---- the ghosts ----

void GhostsCollectionController::SpawnGhost() {
    // A ghost finds the hunt through this tag to lower `ghostsCount`. If it could not, the count
    // would stay above zero and the end would wait forever, so the lookup is tried here before a
    // ghost is made.
    engine::GameObject* scripts = engine::GameObject::FindWithTag(kScriptsTag);
    if (!scripts || !scripts->GetComponent<GhostsCollectionController>()) {
        engine::Debug::LogError(std::string("GhostsCollectionController: no hunt on an object tagged \"") +
                                kScriptsTag + "\"; no ghost is sent");
        return;
    }
    if (waypoints.empty()) {
        engine::Debug::LogError("GhostsCollectionController: no waypoints; no ghost is sent");
        return;
    }
    // Each slot is equally likely, not each side: with three waypoints on the left and one on the
    // right, three ghosts in four enter from the left. An empty slot gives a null `from`, which
    // becomes −1 below.
    GhostWaypoint* from = waypoints[engine::Random::Range(0, static_cast<int>(waypoints.size()))].Get();
    const int to = from ? GetRandomWaypointAtSide(Opposite(from->side)) : -1;
    if (to < 0) {
        engine::Debug::LogError("GhostsCollectionController: no waypoint on the far side; no ghost is sent");
        return;
    }
    // An empty list and an empty slot both end as null, so the one check below covers them.
    engine::GameObject* prefab =
        ghostPrefabs.empty() ? nullptr
                             : ghostPrefabs[engine::Random::Range(0, static_cast<int>(ghostPrefabs.size()))].Get();
    if (!prefab) {
        engine::Debug::LogError("GhostsCollectionController: no ghost template; no ghost is sent");
        return;
    }
    engine::GameObject* copy =
        engine::Instantiate(prefab, from->GetTransform()->Position(), engine::Quaternion::Identity);
    Ghost* ghost = copy ? copy->GetComponent<Ghost>() : nullptr;
    // A copy without a Ghost would neither fly nor leave, so it is destroyed again before anything
    // is counted.
    if (!ghost) {
        engine::Debug::LogError("GhostsCollectionController: the ghost template \"" + prefab->Name() +
                                "\" has no Ghost; no ghost is sent");
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    // Counted only after every check has passed: a skipped spawn has no ghost that could lower the
    // count again.
    ++ghostsCount;
    ghost->Move(from, waypoints[static_cast<size_t>(to)].Get());
}

// Gathers the matching indexes first and draws among those, so one draw is enough. For sides Left,
// Right, Left and a wanted Left the candidates are 0 and 2. Empty slots are passed over, so a
// result of zero or more points at a real waypoint.
int GhostsCollectionController::GetRandomWaypointAtSide(GhostWaypointScreenSide side) const {
    std::vector<int> indexes;
    for (size_t i = 0; i < waypoints.size(); ++i)
        if (const GhostWaypoint* waypoint = waypoints[i].Get(); waypoint && waypoint->side == side)
            indexes.push_back(static_cast<int>(i));
    if (indexes.empty()) return -1;
    return indexes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(indexes.size())))];
}

// ---- the end ----

void GhostsCollectionController::MaxPointsReachedHandler() {
    // Once the window is open the result stands.
    if (windowOpened_) return;
    // Set before StartEnding, which hands the value to a new coroutine; an end that is already
    // running picks it up from the field instead.
    _winThisGame = true;
    // The hunt is decided, so the dial must not go on to run out while the last ghosts leave.
    if (TimeController::IsExist()) TimeController::Instance()->StopCount();
    StartEnding();
}

// Leaves `_winThisGame` as it is: time running out is a loss only because no full bar has set it.
void GhostsCollectionController::EndLevel() { StartEnding(); }

// Both ways to end meet here, and the check keeps a second coroutine from starting. If the dial
// runs out at 9 points and a last catch makes 10 during the wait, this second call returns at
// once, yet the window still shows a win.
void GhostsCollectionController::StartEnding() {
    // The running end reads the result when its window opens.
    if (windowOpened_ || ending_.IsRunning()) return;
    ending_ = StartCoroutine(EndLevelCoroutine(_winThisGame));
}

engine::Routine GhostsCollectionController::EndLevelCoroutine(bool winThisGame) {
    QLM::AudioControllerBase::StopSound(kCleanerSound);
    // Has to come before the wait: with new ghosts still arriving, the count might never reach
    // zero.
    CancelInvoke("SpawnGhost");
    // The spot still catches the ghosts left on screen, and their points still count.
    while (ghostsCount > 0) co_await engine::NextFrame();

    // Switched off only after the wait, because the remaining ghosts can be caught until then.
    if (engine::GameObject* spot = rearSight.Get()) spot->SetActive(false);
    if (EndlessFieldController* field = _bgController.Get()) field->StopMovingWorld();
    if (engine::Animator* wembi = wembiAnimator.Get()) wembi->SetTrigger("Idle");
    co_await engine::Seconds(kPauseBeforeWindow);

    if (TimeController* dial = TimeController::Instance()) dial->HideTimer(kParkedDial, kSlideSeconds);
    if (ProgressBar* bar = ProgressBar::Instance()) bar->HideProgressBar(kParkedBar, kSlideSeconds);
    // From here MaxPointsReachedHandler and StartEnding do nothing. It is set even when there is
    // no window to show, so the hunt cannot end twice.
    windowOpened_ = true;
    PopUpList* window = PopUpList::Instance();
    // The parameter holds the result from when the end began, the field one that may have come
    // since; a win in either counts.
    if (window && !window->IsShown()) window->ShowPopUpWindow(winThisGame || _winThisGame);
}

void GhostsCollectionController::SetWembiAnimationSpeed(float value) {
    if (engine::Animator* wembi = wembiAnimator.Get()) wembi->SetSpeed(value);
}

// ---- clean-up ----

void GhostsCollectionController::OnDestroy() {
    // The dial, the bar and the window are shared instances that may already be gone at this
    // point, hence the checks. Those that remain must not keep handlers that point to this
    // destroyed object.
    if (TimeController::IsExist()) {
        TimeController* dial = TimeController::Instance();
        // The object and method pair has to be the same as the one added in Awake, or the handler
        // stays subscribed.
        dial->TimeIsOverEvent.Remove(engine::Action<>(this, &GhostsCollectionController::EndLevel));
        dial->DeactivateTimer();
    }
    if (ProgressBar::IsExist())
        ProgressBar::Instance()->OnMaxPointsReached.Remove(
            engine::Action<>(this, &GhostsCollectionController::MaxPointsReachedHandler));
    if (PopUpList::IsExist()) PopUpList::Instance()->DeactivatePopUpWindow();
    // The kept delayed calls capture `this`, so they must not fire after this point.
    KillPlaying(_destroyableTweens);
}

}  // namespace game
