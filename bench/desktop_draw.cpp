// The desktop's frame time: a frame of 500 sprites and 50 UI elements (images, some partly filled,
// and texts on an overlay canvas) drawn in a window, next to a frame of an empty scene (the
// baseline) in the same run. A frame is the whole desktop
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
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ratio_reporter.h"
#include "tests/support/virtual_display.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kUiElements = 50;
constexpr float kFrame = 1.0f / 60;

sdl::DesktopBackend* g_backend = nullptr;

struct Pictures {
    Texture2D picture{64, 64, Color::White};
    Sprite sprite{&picture, Rect(0, 0, 64, 64)};
    Pictures() {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, Color(x / 64.0f, y / 64.0f, 0.5f, 1));
        picture.Apply();
    }
};

// Half images (every third partly filled), half texts, over the screen.
void MakeUi(int elements, Sprite* sprite) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
    go->AddComponent<Canvas>();
    for (int i = 0; i < elements; ++i) {
        GameObject* e = GameObject::CreateWith<RectTransform>("Element");
        auto* rect = static_cast<RectTransform*>(e->GetTransform());
        rect->SetParent(go->GetTransform(), false);
        rect->SetSizeDelta({160, 40});
        rect->SetAnchoredPosition({Random::Range(-500.0f, 500.0f), Random::Range(-300.0f, 300.0f)});
        if (i % 2 == 0) {
            auto* image = e->AddComponent<Image>();
            image->SetSprite(sprite);
            if (i % 3 == 0) {
                image->SetType(Image::Type::Filled);
                image->SetFillAmount(0.6f);
            }
        } else {
            auto* text = e->AddComponent<Text>();
            text->SetText("Potion " + std::to_string(i));
            text->SetFontSize(24);
            text->SetAlignment(TextAnchor::MiddleCenter);
        }
    }
}

void Frame() {
    g_backend->PumpEvents();
    Loop::Step(kFrame);
    g_backend->Present();
}

// Scene set-up stays out of the timing, and so do the first frames (uploads, text rendering).
void RunFrames(benchmark::State& state, int sprites, int ui_elements) {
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
    if (ui_elements > 0) MakeUi(ui_elements, &pictures.sprite);
    for (int i = 0; i < 3; ++i) Frame();
    for (auto _ : state) Frame();
    state.SetItemsProcessed(state.iterations() * (sprites + ui_elements));
    SceneManager::Shutdown();
}

void BM_Baseline_EmptyScene(benchmark::State& state) { RunFrames(state, 0, 0); }
void BM_Draw500Sprites50UiElements(benchmark::State& state) { RunFrames(state, kSprites, kUiElements); }

BENCHMARK(BM_Baseline_EmptyScene)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw500Sprites50UiElements)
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
