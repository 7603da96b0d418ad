// Loading and instantiating a 500-object template, next to building the same 500 objects in code
// (the baseline) in the same run. The figure is the ratio of the two.
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"

#include <filesystem>
#include <fstream>

#include "engine/core/behaviour.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"
#include "engine/data/scene_file.h"
#include "engine/engine_types.h"
#include "engine/platform/application.h"

using namespace engine;

namespace {

// The root counts as one of these, so the loops below make 499 children.
constexpr int kObjects = 500;

// Stands in both scenes for a component with a plain value and a reference. The names passed in
// Reflect are the keys that Setup writes under "fields", so the two must change together.
struct Marker : Behaviour {
    int value = 0;
    Ref<GameObject> link;
    void Reflect(FieldVisitor& f) override {
        f("value", value);
        f("link", link);
    }
};

std::filesystem::path g_root;

// Called at the head of each benchmark, which the library may enter many times; the flag makes the
// registration and the writing of the template happen once per process.
void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    TypeRegistry::Register<Marker>("Marker");
    g_root = std::filesystem::temp_directory_path() / "ps_bench_instantiate";
    std::filesystem::create_directories(g_root);
    Application::SetAssetsPath(g_root.string());
    Json root = {{"name", "Root"}, {"id", "root"}, {"children", Json::array()}};
    // Each child refers back to the id "root", so a load has 499 links to resolve, the counterpart
    // of `m->link = root` in BuildInCode.
    for (int i = 0; i < kObjects - 1; ++i)
        root["children"].push_back({{"name", "Item" + std::to_string(i)},
                                    {"components", Json::array({{{"type", "Marker"},
                                                                 {"fields", {{"value", i}, {"link", {{"ref", "root"}}}}}}})}});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a benchmark loads it.
    std::ofstream(g_root / "Big.prefab.json") << Json{{"objects", Json::array({root})}}.dump();
}

void BuildInCode() {
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < kObjects - 1; ++i) {
        GameObject* go = GameObject::Create("Item" + std::to_string(i));
        go->GetTransform()->SetParent(root->GetTransform(), false);
        auto* m = go->AddComponent<Marker>();
        m->value = i;
        m->link = root;
    }
    // The teardown is part of the timed work, as it is in BM_InstantiateTemplate; moving it out of
    // one of them would skew the ratio.
    Object::DestroyImmediate(root);
}

void BM_Baseline_BuildInCode(benchmark::State& state) {
    Setup();
    for (auto _ : state) BuildInCode();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_LoadTemplate(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        // Drops what the previous iteration loaded, so that each Load starts from the file again.
        // The cost of unloading is inside the measured time.
        Resources::UnloadAll();
        benchmark::DoNotOptimize(Resources::Load<GameObject>("Big"));
    }
    Resources::UnloadAll();
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_InstantiateTemplate(benchmark::State& state) {
    Setup();
    // Loaded once outside the loop: only the copying and the destruction of the copy are timed.
    auto* tmpl = Resources::Load<GameObject>("Big");
    for (auto _ : state) Object::DestroyImmediate(Instantiate(tmpl));
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

// The "BM_Baseline" prefix is what RatioReporter searches for, and of the five repetitions'
// aggregates it keeps the median.
BENCHMARK(BM_Baseline_BuildInCode)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadTemplate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Written out instead of using POTIONSHOP_BENCH_MAIN() because the scene has to be shut down and
// the temporary folder removed after the last benchmark.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SceneManager::Shutdown();
    std::filesystem::remove_all(g_root);
    return 0;
}
