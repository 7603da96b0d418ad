// The desktop's frame time: a frame of 500 sprites and 50 labelled placeholders drawn in a window,
// next to a frame of an empty scene (the baseline) in the same run. A frame is the whole desktop
// frame: window events, the frame loop with its drawing, and showing the picture (no frame-rate
// wait, no vsync). Without a display the program runs itself under Xvfb; without either it says
// so and reports nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/engine_types.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/sdl/desktop_backend.h"
#include "ratio_reporter.h"
#include "tests/support/virtual_display.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kPlaceholders = 50;
constexpr float kFrame = 1.0f / 60;

sdl::DesktopBackend* g_backend = nullptr;

struct Pictures {
    Texture2D picture{64, 64, Color::White};
    Texture2D missing{120, 60, Color::White};
    Sprite sprite{&picture, Rect(0, 0, 64, 64)};
    std::vector<std::unique_ptr<Sprite>> stand_ins;
    Pictures() {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, Color(x / 64.0f, y / 64.0f, 0.5f, 1));
        picture.Apply();
        missing.SetPlaceholder(true);
    }
};

void Frame() {
    g_backend->PumpEvents();
    Loop::Step(kFrame);
    g_backend->Present();
}

// Scene set-up stays out of the timing, and so do the first frames (uploads, text rendering).
void RunFrames(benchmark::State& state, int sprites, int placeholders) {
    SceneManager::CreateScene("Bench");
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    Pictures pictures;
    Random::InitState(7);
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->GetTransform()->SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
        go->GetTransform()->SetRotation(Quaternion::Euler(0, 0, Random::Range(0.0f, 360.0f)));
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(&pictures.sprite);
        sr->SetColor(Color(1, 1, 1, Random::Range(0.5f, 1.0f)));
        sr->SetSortingOrder(Random::Range(0, 10));
    }
    for (int i = 0; i < placeholders; ++i) {
        pictures.stand_ins.push_back(std::make_unique<Sprite>(&pictures.missing, Rect(0, 0, 120, 60)));
        pictures.stand_ins.back()->SetName("Panel " + std::to_string(i));
        GameObject* go = GameObject::Create("Placeholder");
        go->GetTransform()->SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-4.0f, 4.0f), 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(pictures.stand_ins.back().get());
        sr->SetSortingOrder(20);
    }
    for (int i = 0; i < 3; ++i) Frame();
    for (auto _ : state) Frame();
    state.SetItemsProcessed(state.iterations() * (sprites + placeholders));
    SceneManager::Shutdown();
}

void BM_Baseline_EmptyScene(benchmark::State& state) { RunFrames(state, 0, 0); }
void BM_Draw500Sprites50Placeholders(benchmark::State& state) { RunFrames(state, kSprites, kPlaceholders); }

BENCHMARK(BM_Baseline_EmptyScene)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw500Sprites50Placeholders)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!support::UnderXvfb()) {
        int code = support::RerunUnderXvfb(std::vector<std::string>(argv + 1, argv + argc));
        if (code >= 0) return code;
        if (!support::HasDisplay()) {
            std::printf("desktop_draw: no display and no xvfb-run; skipped (scripts/setup installs xvfb)\n");
            return 0;
        }
    }
    sdl::DesktopBackend backend;
    sdl::WindowSettings settings;
    settings.vsync = false;
    std::string error;
    if (!backend.Open(settings, error)) {
        std::printf("desktop_draw: no window (%s); skipped\n", error.c_str());
        return 0;
    }
    RegisterEngineTypes();
    backend.Install();
    Application::SetTargetFrameRate(0);  // as fast as it draws
    g_backend = &backend;
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    backend.Close();
    return 0;
}
