#pragma once
// The headless run: no window, the virtual clock. Tests and scenarios run the game this way.
#include <chrono>

#include "frame_driver.h"
#include "options.h"

namespace app {

// Every frame is 1/60 s of the virtual clock, paced to the wall clock only when asked.
class HeadlessDriver : public FrameDriver {
public:
    explicit HeadlessDriver(bool realtime);
    float FrameSeconds() override;
    void EndFrame() override;

private:
    bool realtime_;
    std::chrono::steady_clock::time_point next_{};
};

// Boots and runs on the headless back end; the process exit code.
int RunHeadless(const Options& options);

}  // namespace app
