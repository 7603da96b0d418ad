// Cost of 10,000 point queries against a scene of 500 box colliders, next to the same count of
// plain bounding-box tests in the same run; the figure is their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/engine_types.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"

namespace {

using namespace engine;

constexpr int kColliders = 500;
constexpr int kQueries = 10000;
constexpr float kField = 50;  // colliders and points lie in [-50, 50]²

// The data both benchmarks share: colliders in the engine's scene, a copy of their bounds for the
// baseline, and the points to test. The fixed seed gives the same layout on each run of the same
// build.
struct Scene {
    std::vector<Bounds> boxes;
    std::vector<Vector2> points;

    Scene() {
        RegisterEngineTypes();
        SceneManager::CreateScene("Bench");
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kField, kField), size(0.5f, 2.0f);
        for (int i = 0; i < kColliders; ++i) {
            GameObject* go = GameObject::Create("box");
            // Braces evaluate their items from left to right, so x takes the first random number
            // and y the second.
            go->GetTransform()->SetPosition({pos(rng), pos(rng), 0});
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({size(rng), size(rng)});
            boxes.push_back(box->GetBounds());
        }
        for (int i = 0; i < kQueries; ++i) points.emplace_back(pos(rng), pos(rng));
        // Hands the new positions to the physics side during set-up, so that this work does not
        // fall into the timed queries.
        Physics2D::SyncTransforms();
    }
};

// Built on first use, by whichever benchmark runs first, and then kept for the other. Both fetch
// it before their timed loop, so the construction is not measured.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_PointQueries(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        int hits = 0;
        // One iteration is the whole batch of 10,000 points. The hits are counted and passed to
        // DoNotOptimize so that the results stay in use.
        for (const Vector2& p : scene.points) hits += Physics2D::OverlapPoint(p) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_PointQueries)->Unit(benchmark::kMicrosecond);

// The baseline: one bounding-box containment test per point.
void BM_BoundingBoxTests(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) {
        int hits = 0;
        // The index wraps round the boxes: points 0, 500 and 1000 all meet box 0, so each box gets
        // 20 of the 10,000 points. A point is tested against one box, not against all 500.
        for (size_t i = 0; i < scene.points.size(); ++i)
            hits += scene.boxes[i % scene.boxes.size()].Contains(Vector3(scene.points[i]));
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_BoundingBoxTests)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per iteration to report the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Aggregates such as mean or median are passed over, and with repetitions the last one's
        // time stays in the map. The times come in each benchmark's own unit, so both must be
        // registered with the same unit for the ratio to hold.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These keys must match the benchmark function names. A command-line filter can leave either
    // out, and then no ratio is printed. As an example, 3000 µs against 20 µs prints 150.0.
    auto q = reporter.times.find("BM_PointQueries");
    auto b = reporter.times.find("BM_BoundingBoxTests");
    if (q != reporter.times.end() && b != reporter.times.end() && b->second > 0)
        std::printf("ratio: %d point queries against %d colliders cost %.1f x %d plain bounding-box tests\n", kQueries,
                    kColliders, q->second / b->second, kQueries);
    benchmark::Shutdown();
    return 0;
}
