#pragma once
// The frame loop. One Step(dt) runs, in order: input → Start of new behaviours → Update →
// routines and timed invocations → tweens → animation → LateUpdate → physics and triggers →
// drawing → end-of-frame routines → deferred destroys → scene loading. Engine modules plug into
// their phase with a hook; the order of hooks within a phase is the order of registration.
#include <functional>
#include <string>

namespace engine {

enum class FramePhase { Input, Update, Tweens, Animation, LateUpdate, Physics, Draw, EndOfFrame, Count };

enum class LoadPhase { BeforeSceneLoad, AfterSceneLoad };

class Loop {
public:
    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);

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
};

}  // namespace engine
