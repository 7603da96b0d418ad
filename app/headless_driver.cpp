/*
 * Gives the frame loop a fixed frame length and, when asked, holds each frame back to the wall
 * clock.
 */
#include "headless_driver.h"

#include <thread>

#include "runner.h"

namespace app {

HeadlessDriver::HeadlessDriver(bool realtime) : realtime_(realtime) {}

float HeadlessDriver::FrameSeconds() { return kVirtualFrameSeconds; }

void HeadlessDriver::EndFrame() {
    if (!realtime_) return;
    if (next_ == std::chrono::steady_clock::time_point{}) next_ = std::chrono::steady_clock::now();
    // Deadlines build on the previous one, so after a late frame the sleeps shorten until the pace
    // is caught up.
    next_ += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next_);
}

int RunHeadless(const Options& options) {
    HeadlessDriver driver(options.realtime);
    return Run(options, driver);
}

}  // namespace app
