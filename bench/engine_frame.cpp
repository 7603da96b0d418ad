// One frame of a busy scene (2,000 objects, each with a behaviour that counts in Update) next to
// one frame of an empty scene (the baseline) in the same run. The figure is the ratio of the two.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"

using namespace engine;

namespace {

constexpr int kObjects = 2000;
constexpr float kFrame = 1.0f / 60;

struct Ticker : Behaviour {
    int count = 0;
    void Update() override { ++count; }
};

// Scene set-up stays out of the timing; the first frame (the Starts) too.
void RunFrames(benchmark::State& state, int objects) {
    SceneManager::CreateScene("Bench");
    for (int i = 0; i < objects; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    Loop::Step(kFrame);
    for (auto _ : state) Loop::Step(kFrame);
    SceneManager::Shutdown();
}

void BM_Baseline_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame2000Behaviours(benchmark::State& state) {
    RunFrames(state, kObjects);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(BM_Baseline_EmptyFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame2000Behaviours)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);

POTIONSHOP_BENCH_MAIN()
