/*
 * Splits a real frame step into realtime, capped unscaled time and scaled time, keeping a running
 * total of each.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float real_delta) {
    real_delta = std::max(real_delta, 0.0f);
    realtime_ += real_delta;
    // At the default cap, a 2 s hitch adds 2 to realtime_ but 1/3 to unscaled_time_.
    unscaled_delta_time_ = std::min(real_delta, maximum_delta_time_);
    unscaled_time_ += unscaled_delta_time_;
    delta_time_ = unscaled_delta_time_ * time_scale_;
    time_ += delta_time_;
    ++frame_count_;
}

void Time::Reset() {
    delta_time_ = unscaled_delta_time_ = time_ = unscaled_time_ = realtime_ = level_load_time_ = 0;
    time_scale_ = 1;
    maximum_delta_time_ = 1.0f / 3.0f;
    frame_count_ = 0;
}

}  // namespace engine
