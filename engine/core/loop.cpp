#include "engine/core/loop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

namespace {

struct Hook {
    int id;
    std::function<void()> fn;
};

struct RunAtLoad {
    LoadPhase phase;
    std::string name;
    std::function<void()> fn;
};

struct State {
    std::array<std::vector<Hook>, static_cast<size_t>(FramePhase::Count)> hooks;
    std::vector<RunAtLoad> run_at_load;
    std::vector<std::function<void()>> quit_hooks;
    int next_id = 1;
    int in_frame = 0;
    bool quit = false;
};

State& S() {
    static State* s = new State();
    return *s;
}

void RunHooks(FramePhase phase) {
    auto hooks = S().hooks[static_cast<size_t>(phase)];  // hooks may add or remove hooks
    for (auto& h : hooks) Lifecycle::Call(h.fn);
}

void RunAtLoadPhase(LoadPhase phase) {
    auto hooks = S().run_at_load;
    for (auto& h : hooks)
        if (h.phase == phase) Lifecycle::Call(h.fn);
}

}  // namespace

int Loop::AddHook(FramePhase phase, std::function<void()> hook) {
    S().hooks[static_cast<size_t>(phase)].push_back({S().next_id, std::move(hook)});
    return S().next_id++;
}

void Loop::RemoveHook(int id) {
    for (auto& list : S().hooks)
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Hook& h) { return h.id == id; }), list.end());
}

void Loop::AddRunAtLoad(LoadPhase phase, const std::string& name, std::function<void()> hook) {
    S().run_at_load.push_back({phase, name, std::move(hook)});
}

void Loop::Boot(const std::string& first_scene) {
    RunAtLoadPhase(LoadPhase::BeforeSceneLoad);
    std::string scene = first_scene;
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
    RunHooks(FramePhase::EndOfFrame);
    Lifecycle::ProcessDestroys();
    SceneManager::StepOperations();
    Lifecycle::ProcessDestroys();
    --s.in_frame;
}

void Loop::SendApplicationPause(bool paused) {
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
    auto hooks = s.quit_hooks;
    for (auto& h : hooks) Lifecycle::Call(h);
}

void Loop::AddQuitHook(std::function<void()> hook) { S().quit_hooks.push_back(std::move(hook)); }

bool Loop::HasQuit() { return S().quit; }

}  // namespace engine
