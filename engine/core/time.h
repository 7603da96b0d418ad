#pragma once
// The frame clock. The loop advances it once per frame with the real (or virtual) time that passed;
// scaled time follows the time scale, unscaled and realtime do not.

namespace engine {

class Time {
public:
    static float DeltaTime() { return delta_time_; }
    static float UnscaledDeltaTime() { return unscaled_delta_time_; }
    static float GetTime() { return static_cast<float>(time_); }
    static float UnscaledTime() { return static_cast<float>(unscaled_time_); }
    static float RealtimeSinceStartup() { return static_cast<float>(realtime_); }
    static float TimeSinceLevelLoad() { return static_cast<float>(time_ - level_load_time_); }
    static int FrameCount() { return frame_count_; }
    static float TimeScale() { return time_scale_; }
    // Negative scales are refused (clamped to 0): scaled time never runs backwards.
    static void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
    // The longest scaled step one frame may take (a long hitch does not jump the game).
    static float MaximumDeltaTime() { return maximum_delta_time_; }
    static void SetMaximumDeltaTime(float t) { maximum_delta_time_ = t; }

    // Called by the frame loop only.
    static void BeginFrame(float real_delta);
    static void MarkLevelLoaded() { level_load_time_ = time_; }
    static void Reset();

private:
    static inline float delta_time_ = 0;
    static inline float unscaled_delta_time_ = 0;
    // Sums kept in double: adding float frame steps drifts a frame off within seconds.
    static inline double time_ = 0;
    static inline double unscaled_time_ = 0;
    static inline double realtime_ = 0;
    static inline double level_load_time_ = 0;
    static inline float time_scale_ = 1;
    static inline float maximum_delta_time_ = 1.0f / 3.0f;
    static inline int frame_count_ = 0;
};

}  // namespace engine
