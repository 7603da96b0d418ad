#include "desktop_runner.h"

#include <cstdio>
#include <string>

#include "engine/platform/ads_sdk.h"
#include "engine/sdl/desktop_backend.h"
#include "frame_driver.h"
#include "framework/settings/qlm_settings.h"
#include "headless_driver.h"
#include "runner.h"

namespace app {

namespace {

// The game's reference screen: landscape, or portrait for a game that only runs upright.
constexpr int kReferenceLong = 1280;
constexpr int kReferenceShort = 720;

class DesktopDriver : public FrameDriver {
public:
    DesktopDriver(engine::sdl::DesktopBackend& backend, const Options& options)
        : backend_(backend), options_(options) {}

    // The settings can be read now that the modules are registered: size the window and show it.
    void Install() override {
        int w = options_.window_width, h = options_.window_height;
        if (w <= 0 || h <= 0) {
            bool portrait = QLM::QLMSettings::Settings().portrait_orientation_only;
            w = portrait ? kReferenceShort : kReferenceLong;
            h = portrait ? kReferenceLong : kReferenceShort;
        }
        backend_.Window().Resize(w, h);
        backend_.Window().Show();
        backend_.Install();
        // A person is at the window to close the ads.
        engine::AdsSdk::SetPlayerClosesAds(true);
    }
    bool BeginFrame() override { return backend_.PumpEvents(); }
    // A script drives the window by frames, not by the wall clock, so a loaded machine plays it
    // as the headless run does; a person plays on the real clock.
    float FrameSeconds() override {
        float real = backend_.FrameSeconds();
        return options_.script.empty() ? real : kVirtualFrameSeconds;
    }
    void EndFrame() override { backend_.Present(); }
    void Deliver(const engine::InputEvent& event) override { backend_.Inject(event); }

private:
    engine::sdl::DesktopBackend& backend_;
    const Options& options_;
};

}  // namespace

int RunDesktop(const Options& options) {
    engine::sdl::DesktopBackend backend;
    engine::sdl::WindowSettings settings;
    settings.hidden = true;
    // A script steps the clock by whole frames: waiting for the display's refresh only slows it.
    settings.vsync = options.script.empty();
    if (options.window_width > 0 && options.window_height > 0) {
        settings.width = options.window_width;
        settings.height = options.window_height;
    }
    std::string error;
    if (!backend.Open(settings, error)) {
        std::fprintf(stderr, "potionshop: no display (%s); running headless\n", error.c_str());
        return RunHeadless(options);
    }
    DesktopDriver driver(backend, options);
    int code = Run(options, driver);
    backend.Close();
    return code;
}

}  // namespace app
