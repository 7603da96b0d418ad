/*
 * Runs the program's frame: Boot loads the first scene between two sets of start-up hooks, Step
 * then advances one frame at a time, and Quit ends it. Step alternates between Lifecycle, the
 * routines and the hooks of each phase, in a fixed order that the rest of the engine relies on.
 * One shared State holds the hooks and the quit flag, which turns later Steps into no-ops until
 * ResetQuit.
 */
#include "engine/core/loop.h"

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct RunAtLoad {
    LoadPhase phase;
    std::string name;
    std::function<void()> fn;
};

struct State {
    FrameHooks hooks;
    std::vector<RunAtLoad> run_at_load;
    std::vector<std::function<void()>> quit_hooks;
    // A count and not a flag, so InFrame stays true after a nested Step returns.
    int in_frame = 0;
    bool quit = false;
};

State& S() {
    static State* s = new State();
    return *s;
}

void RunHooks(FramePhase phase) { S().hooks.Run(phase); }

void RunAtLoadPhase(LoadPhase phase) {
    // Works on a copy, so a hook may register another without upsetting the loop.
    auto hooks = S().run_at_load;
    for (auto& h : hooks)
        if (h.phase == phase) Lifecycle::Call(h.fn);
}

}  // namespace

int Loop::AddHook(FrameStep step, const std::string& owner, std::function<void()> hook) {
    return S().hooks.Add(step, owner, std::move(hook));
}

void Loop::RemoveHook(int id) { S().hooks.Remove(id); }

std::string Loop::HookListing() { return S().hooks.Listing(); }

void Loop::AddRunAtLoad(LoadPhase phase, const std::string& name, std::function<void()> hook) {
    S().run_at_load.push_back({phase, name, std::move(hook)});
}

void Loop::Boot(const std::string& first_scene) {
    RunAtLoadPhase(LoadPhase::BeforeSceneLoad);
    std::string scene = first_scene;
    // The build list is read after the before-load hooks. If it is empty too, no scene is loaded
    // and no error is logged; a failed load is logged and the after-load hooks still run.
    if (scene.empty() && !SceneManager::BuildList().empty()) scene = SceneManager::BuildList().front();
    if (!scene.empty() && !SceneManager::LoadScene(scene)) Debug::LogError("Boot: the first scene '" + scene + "' cannot be loaded");
    RunAtLoadPhase(LoadPhase::AfterSceneLoad);
}

bool Loop::InFrame() { return S().in_frame > 0; }

void Loop::Step(float real_delta) {
    auto& s = S();
    if (s.quit) return;
    ++s.in_frame;
    Time::BeginFrame(real_delta);
    RunHooks(FramePhase::Input);
    // Starts come before updates, so a behaviour enabled in the last frame gets its Start and
    // first Update together.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RunHooks(FramePhase::Update);
    RoutineRunner::Step();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    Lifecycle::RunLateUpdates();
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Physics);
    RunHooks(FramePhase::Draw);
    RoutineRunner::StepEndOfFrame();
    Lifecycle::ProcessDestroys();
    SceneManager::StepOperations();
    // A second pass, so objects that the scene operations marked do not live on into the next
    // frame.
    Lifecycle::ProcessDestroys();
    --s.in_frame;
}

void Loop::SendApplicationPause(bool paused) {
    // Call runs the inner lambda at once, so capturing `b` by reference is enough.
    Lifecycle::ForEachActiveBehaviour([paused](Behaviour* b) { Lifecycle::Call([&] { b->OnApplicationPause(paused); }); });
}

void Loop::SendApplicationFocus(bool focused) {
    Lifecycle::ForEachActiveBehaviour([focused](Behaviour* b) { Lifecycle::Call([&] { b->OnApplicationFocus(focused); }); });
}

void Loop::Quit() {
    auto& s = S();
    if (s.quit) return;
    Lifecycle::ForEachActiveBehaviour([](Behaviour* b) { Lifecycle::Call([&] { b->OnApplicationQuit(); }); });
    s.quit = true;
    SceneManager::Shutdown();
    // Copied after Shutdown, so hooks added during the teardown run as well, while one added by a
    // quit hook does not.
    auto hooks = s.quit_hooks;
    for (auto& h : hooks) Lifecycle::Call(h);
}

void Loop::AddQuitHook(std::function<void()> hook) { S().quit_hooks.push_back(std::move(hook)); }

bool Loop::HasQuit() { return S().quit; }

void Loop::ResetQuit() { S().quit = false; }

}  // namespace engine
