/*
 * Takes screenshots on two hot keys, either directly at the present size or through a coroutine
 * that steps the screen through a list of sizes. Create registers one handler per key, and the
 * destructor removes them. For the multi-size run, TakeScreenShot claims canGetShot and starts
 * Capture, which announces the start, takes the pictures, restores the screen size, announces the
 * end and frees canGetShot.
 */
#include "framework/ui/screen_shoot_taker.h"

#include <ctime>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/key_listener.h"

namespace QLM {

namespace {

// "Sccreenshot_" and the local time, logged as taken.
std::string ShotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Eight characters such as "14-05-09" and the closing null fit easily.
    char clock[16];
    std::strftime(clock, sizeof clock, "%H-%M-%S", &local);
    std::string name = std::string("Sccreenshot_") + clock;
    engine::Debug::Log("Screen shot taken: " + name);
    return name;
}

std::string InDataFolder(const std::string& file) {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / file).string();
}

}  // namespace

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(engine::KeyCode resizedCapture,
                                                           engine::KeyCode notResizedCapture, bool lockingAspects) {
    // The constructor is private, which rules out make_shared; shared ownership is needed for
    // shared_from_this later.
    std::shared_ptr<ScreenShootTaker> taker(new ScreenShootTaker());
    taker->lockingAspects = lockingAspects;
    taker->resizedCaptureHotkey = resizedCapture;
    taker->defaultCaptureHotkey = notResizedCapture;
    // Neither key is watched then, and the empty handlers_ leaves the destructor nothing to
    // remove.
    if (notResizedCapture == engine::KeyCode::None) return taker;
    // A strong handle inside the listener's event would keep the taker alive, and its destructor
    // would not run.
    std::weak_ptr<ScreenShootTaker> weak = taker;
    taker->handlers_ = {
        engine::Action<engine::KeyCode>([weak](engine::KeyCode key) {
            if (auto self = weak.lock()) self->TakeScreenShot(key);
        }),
        engine::Action<engine::KeyCode>([weak](engine::KeyCode key) {
            if (auto self = weak.lock()) self->TakeDefaultScreenShot(key);
        }),
    };
    KeyListener::AddKey(resizedCapture, taker->handlers_[0]);
    KeyListener::AddKey(notResizedCapture, taker->handlers_[1]);
    return taker;
}

ScreenShootTaker::~ScreenShootTaker() {
    for (const auto& handler : handlers_) KeyListener::OnKeyPressed -= handler;
}

void ScreenShootTaker::AddResolution(const ScreenResolution& resolution) { resolutions.push_back(resolution); }

void ScreenShootTaker::TakeDefaultScreenShot(engine::KeyCode key) {
    if (key != defaultCaptureHotkey) return;
    const std::string size =
        "(" + std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()) + ")";
    engine::ScreenCapture::CaptureScreenshot(InDataFolder(ShotName() + size + ".png"), 1);
}

void ScreenShootTaker::TakeScreenShot(engine::KeyCode key) {
    if (key != resizedCaptureHotkey || !canGetShot) return;
    canGetShot = false;
    // The handle passed in keeps the taker alive across the coroutine's waits. The name is made
    // once, so all pictures of a run share one time.
    CoroutineHandler::Start(Capture(shared_from_this(), ShotName()), false);
}

engine::Routine ScreenShootTaker::Capture(std::shared_ptr<ScreenShootTaker> self, std::string name) {
    self->OnScreenShutter.Invoke(true);
    // Read before the loop changes the screen: the size is restored at the end, and each entry is
    // compared with the original aspect.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const bool horizontal = aspect > 1;
    co_await engine::EndOfFrame();
    // A copy, because AddResolution during a wait could invalidate the loop's iterators.
    const std::vector<ScreenResolution> sizes = self->resolutions;
    for (const ScreenResolution& resolution : sizes) {
        if (!resolution.SetScreen(aspect, horizontal, self->lockingAspects)) continue;
        // One frame end lets the new size take effect before the capture; the one after it lets
        // the capture finish before the next resize.
        co_await engine::EndOfFrame();
        engine::ScreenCapture::CaptureScreenshot(InDataFolder(name + resolution.ToString(horizontal) + ".png"),
                                                 resolution.scale);
        co_await engine::EndOfFrame();
    }
    engine::Screen::SetResolution(width, height, false);
    self->OnScreenShutter.Invoke(false);
    self->canGetShot = true;
}

}  // namespace QLM
