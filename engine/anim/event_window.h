#pragma once
// Which keyed moments of a clip a step of playback passed. Shared by the animator (animation
// events) and the skeleton runtime (skeleton events, completion), so both count passes alike:
// every moment fires once per pass of the clip, in time order, also when one step jumps over
// several passes.
#include <cmath>
#include <vector>

namespace engine {

// A step of playback from `from` to `to` seconds of unwrapped clip time (for a looping clip,
// pass k covers [k * length, (k + 1) * length]). The step includes its end and, when
// `include_from` is set (the first step after a state starts), its start as well.
struct PlaybackWindow {
    double from = 0;
    double to = 0;
    bool include_from = false;
};

// So a tiny clip inside a long frame cannot stall the frame: later passes of such a step are
// dropped, which no real clip and frame rate reach.
constexpr int kMaxPassesPerStep = 256;

// Calls fire(index) for every entry of `times` (sorted, each within [0, length]) that the window
// passed, pass by pass. Stops early and returns false when fire returns false (the clip was left
// from inside a callback). A clip that does not loop, or has no length, has one pass.
template <class F>
bool ForEachPassedTime(const std::vector<float>& times, float length, bool loop, const PlaybackWindow& w, F&& fire) {
    if (times.empty() || !(w.to > w.from || (w.include_from && w.to >= w.from))) return true;
    const bool repeats = loop && length > 0;
    // Passes are counted in double: a fast state or a long run goes past the passes an int counts.
    double first_pass = 0;
    int passes = 1;
    if (repeats) {
        first_pass = std::max(0.0, std::floor(w.from / length));
        const double span = std::floor(w.to / length) - first_pass;
        passes = span < 0 ? 0 : span < kMaxPassesPerStep ? static_cast<int>(span) + 1 : kMaxPassesPerStep;
    }
    for (int k = 0; k < passes; ++k) {
        const double base = repeats ? (first_pass + k) * static_cast<double>(length) : 0.0;
        for (size_t i = 0; i < times.size(); ++i) {
            const double at = base + times[i];
            const bool after_start = w.include_from ? at >= w.from : at > w.from;
            if (after_start && at <= w.to) {
                if (!fire(i)) return false;
            } else if (at > w.to) {
                break;
            }
        }
    }
    return true;
}

}  // namespace engine
