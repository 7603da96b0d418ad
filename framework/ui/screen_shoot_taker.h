#pragma once
// A developer tool made in code with two hot keys: one captures the screen at its present size,
// the other captures it in turn at each of `resolutions` (one such capture at a time). Pictures go
// to the player data folder as "Sccreenshot_HH-mm-ss(WxH).png". Nothing in the game creates one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/input/key_code.h"
#include "framework/services/safe_event.h"
#include "framework/ui/screen_resolution.h"

namespace QLM {

class ScreenShootTaker : public std::enable_shared_from_this<ScreenShootTaker> {
public:
    static constexpr const char* editorHotkeyPref = "ScreenShotDefaultKey";  // editor only

    // Watches both keys through the key listener, unless `notResizedCapture` is None. The taker
    // stops listening when the last handle to it goes.
    static std::shared_ptr<ScreenShootTaker> Create(engine::KeyCode resizedCapture, engine::KeyCode notResizedCapture,
                                                    bool lockingAspects);
    ~ScreenShootTaker();

    void AddResolution(const ScreenResolution& resolution);
    // The multi-size capture, on its own key and while no other runs; any other key is ignored.
    void TakeScreenShot(engine::KeyCode key);
    // The capture at the present size, on its own key.
    void TakeDefaultScreenShot(engine::KeyCode key);

    std::vector<ScreenResolution> resolutions = {{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    // True when a multi-size capture starts, false when it has ended.
    SafeEvent<bool> OnScreenShutter;
    bool lockingAspects = false;
    engine::KeyCode resizedCaptureHotkey = engine::KeyCode::None;
    engine::KeyCode defaultCaptureHotkey = engine::KeyCode::None;
    bool canGetShot = true;

private:
    ScreenShootTaker() = default;
    static engine::Routine Capture(std::shared_ptr<ScreenShootTaker> self, std::string name);

    std::vector<engine::Action<engine::KeyCode>> handlers_;
};

}  // namespace QLM
