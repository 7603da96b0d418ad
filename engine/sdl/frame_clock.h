#pragma once
// The desktop's frame clock: how much real time each frame covers, and the wait that holds the
// loop to the target frame rate when vsync does not (no vsync, a faster screen, a hidden window).
#include <chrono>

namespace engine::sdl {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the last call; the first frame counts as one frame at the target rate.
    float Tick(int target_fps);
    // Sleeps until a frame at `target_fps` after the last Tick; no wait for a rate of 0 or less.
    void WaitForNextFrame(int target_fps);

private:
    static Clock::duration FrameLength(int target_fps);

    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace engine::sdl
