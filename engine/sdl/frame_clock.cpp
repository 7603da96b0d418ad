/*
 * Measures the time between frames on a steady clock and sleeps out what is left of a frame. The
 * wait counts from the last Tick, so it does nothing before the first one.
 */
#include "engine/sdl/frame_clock.h"

#include <thread>

namespace engine::sdl {

FrameClock::Clock::duration FrameClock::FrameLength(int target_fps) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_fps));
}

float FrameClock::Tick(int target_fps) {
    Clock::time_point now = Clock::now();
    // Used for the first frame only, at 60 per second if no rate is set.
    float seconds = 1.0f / static_cast<float>(target_fps > 0 ? target_fps : 60);
    if (started_) seconds = std::chrono::duration<float>(now - last_).count();
    started_ = true;
    last_ = now;
    return seconds;
}

void FrameClock::WaitForNextFrame(int target_fps) {
    if (target_fps <= 0 || !started_) return;
    // Returns at once if the frame has already taken longer than that.
    std::this_thread::sleep_until(last_ + FrameLength(target_fps));
}

}  // namespace engine::sdl
