#pragma once
// The frame clock. The loop advances it once per frame with the real (or virtual) time that passed;
// scaled time follows the time scale, unscaled and realtime do not.

namespace engine {

class Time {
public:
    static float DeltaTime() { return delta_time_; }
    static float UnscaledDeltaTime() { return unscaled_delta_time_; }
    static float GetTime() { return time_; }
    static float UnscaledTime() { return unscaled_time_; }
    static float RealtimeSinceStartup() { return realtime_; }
    static float TimeSinceLevelLoad() { return time_ - level_load_time_; }
    static int FrameCount() { return frame_count_; }
    static float TimeScale() { return time_scale_; }
    // Negative scales are refused (clamped to 0), like a real engine.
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
    static inline float time_ = 0;
    static inline float unscaled_time_ = 0;
    static inline float realtime_ = 0;
    static inline float level_load_time_ = 0;
    static inline float time_scale_ = 1;
    static inline float maximum_delta_time_ = 1.0f / 3.0f;
    static inline int frame_count_ = 0;
};

}  // namespace engine
