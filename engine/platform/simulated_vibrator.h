#pragma once
// The device's vibrator as the game's vibration plug-in sees it: one static method "Vibrate"
// taking the duration in milliseconds (64-bit), returning nothing. The simulator logs
// "Vibrator: N ms" and keeps every duration asked for.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SimulatedVibrator {
public:
    // Makes the class known to the Android bridge under the given path.
    static void Install(const std::string& class_path);
    static const std::vector<std::int64_t>& Durations();
    static void Clear();
};

}  // namespace engine
