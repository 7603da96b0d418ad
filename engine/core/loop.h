#pragma once
// The frame loop. One Step(dt) runs, in order: input → Start of new behaviours → Update →
// routines and timed invocations → tweens → animation → LateUpdate → physics and triggers →
// drawing → end-of-frame routines → deferred destroys → scene loading.
//
// Engine modules (and the system above them) plug into a phase with a hook installed in one of
// the phase's named steps, listed below the phases. Within a phase the steps run in the order
// listed, whatever order the modules registered in: an order that matters is written here, not
// implied by who calls whom at start-up. A step holds one hook.
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

namespace engine {

enum class FramePhase { Input, Update, Tweens, Animation, LateUpdate, Physics, Draw, Count };

// The named steps of every phase, in running order.
enum class FrameStep {
    // Input: first of the frame.
    AudioClock,    // what played during the last frame has moved on when the frame's code looks
    Network,       // replies of web requests that arrived, seen by this frame's updates
    AdsSdk,        // the simulated ads SDK moves its ads on; its events are seen by this frame's updates
    Devices,       // pointer, touches and keys take this frame's events
    Gestures,      // touch gestures from the touches just taken
    WorldPresses,  // press callbacks of 2D colliders (the UI is asked first whether a press is its own)
    UiEvents,      // the event system, on a laid-out UI
    // Update: after the behaviours' Update.
    QueuedCalls,  // calls the system queued for the next frame
    // Tweens.
    Tweens,
    // Animation.
    Sequences,      // cut-scene sequences first: they may start states
    StateMachines,  // animators
    Skeletons,
    BoneFollowers,  // what follows the skeletons' bones
    // LateUpdate: after the behaviours' LateUpdate.
    Particles,
    UiLayout,  // what the late updates changed is laid out before it is drawn
    // Physics.
    Simulation,  // bodies, then trigger events
    // Draw.
    Visibility,    // which renderers a camera sees
    ImmediateGui,  // the immediate-mode GUI pass records its commands
    Window,        // a desktop back end draws the frame from all of the above
    Count
};

struct FrameStepInfo {
    FrameStep step;
    FramePhase phase;
    const char* name;
};

inline constexpr FrameStepInfo kFrameSteps[] = {
    {FrameStep::AudioClock, FramePhase::Input, "Input.AudioClock"},
    {FrameStep::Network, FramePhase::Input, "Input.Network"},
    {FrameStep::AdsSdk, FramePhase::Input, "Input.AdsSdk"},
    {FrameStep::Devices, FramePhase::Input, "Input.Devices"},
    {FrameStep::Gestures, FramePhase::Input, "Input.Gestures"},
    {FrameStep::WorldPresses, FramePhase::Input, "Input.WorldPresses"},
    {FrameStep::UiEvents, FramePhase::Input, "Input.UiEvents"},
    {FrameStep::QueuedCalls, FramePhase::Update, "Update.QueuedCalls"},
    {FrameStep::Tweens, FramePhase::Tweens, "Tweens.Tweens"},
    {FrameStep::Sequences, FramePhase::Animation, "Animation.Sequences"},
    {FrameStep::StateMachines, FramePhase::Animation, "Animation.StateMachines"},
    {FrameStep::Skeletons, FramePhase::Animation, "Animation.Skeletons"},
    {FrameStep::BoneFollowers, FramePhase::Animation, "Animation.BoneFollowers"},
    {FrameStep::Particles, FramePhase::LateUpdate, "LateUpdate.Particles"},
    {FrameStep::UiLayout, FramePhase::LateUpdate, "LateUpdate.UiLayout"},
    {FrameStep::Simulation, FramePhase::Physics, "Physics.Simulation"},
    {FrameStep::Visibility, FramePhase::Draw, "Draw.Visibility"},
    {FrameStep::ImmediateGui, FramePhase::Draw, "Draw.ImmediateGui"},
    {FrameStep::Window, FramePhase::Draw, "Draw.Window"},
};

constexpr bool FrameStepsInOrder() {
    if (std::size(kFrameSteps) != static_cast<std::size_t>(FrameStep::Count)) return false;
    for (std::size_t i = 0; i < std::size(kFrameSteps); ++i) {
        if (static_cast<std::size_t>(kFrameSteps[i].step) != i) return false;
        if (i > 0 && kFrameSteps[i].phase < kFrameSteps[i - 1].phase) return false;
    }
    return true;
}
static_assert(FrameStepsInOrder(), "every step listed once, in enum order, phase by phase");

constexpr const FrameStepInfo& StepInfo(FrameStep step) { return kFrameSteps[static_cast<std::size_t>(step)]; }

enum class LoadPhase { BeforeSceneLoad, AfterSceneLoad };

class Loop {
public:
    // ---- frame hooks ----
    // Installs `hook` as the step's work; `owner` names who installed it (for the listing).
    // 0, with an error, when the step already holds a hook.
    static int AddHook(FrameStep step, const std::string& owner, std::function<void()> hook);
    static void RemoveHook(int id);
    // The installed hooks in running order, one line each: "Input.Devices  input".
    static std::string HookListing();

    // Start-up hooks, run once by Boot in their phase, each guarded.
    static void AddRunAtLoad(LoadPhase phase, const std::string& name, std::function<void()> hook);

    // Reads the build list, runs the before-load hooks, loads the first scene of the build list
    // (or `first_scene` when given), then runs the after-load hooks.
    static void Boot(const std::string& first_scene = {});

    // One frame of `real_delta` seconds.
    static void Step(float real_delta);
    static bool InFrame();

    // Application events to every active behaviour.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every active behaviour, then every scene is destroyed, then the quit
    // hooks run (engine services that must let go of the system: open network requests).
    static void Quit();
    static void AddQuitHook(std::function<void()> hook);
    static bool HasQuit();
    // Forgets a quit, so the loop steps again (between tests); the hooks stay.
    static void ResetQuit();
};

}  // namespace engine
