/*
 * Registers a "Vibrate" handler that appends each accepted duration to one static vector, which
 * the class also exposes and empties.
 */
#include "engine/platform/simulated_vibrator.h"

#include "engine/core/debug.h"
#include "engine/platform/android_bridge.h"

namespace engine {

namespace {

std::vector<std::int64_t>& Recorded() {
    static std::vector<std::int64_t> durations;
    return durations;
}

}  // namespace

void SimulatedVibrator::Install(const std::string& class_path) {
    AndroidBridge::RegisterMethod(class_path, "Vibrate", [](const AndroidArgs& args) -> AndroidValue {
        // Any other argument count or type, even a narrower integer, leaves ms null and throws
        // before anything is recorded.
        const std::int64_t* ms = args.size() == 1 ? std::get_if<std::int64_t>(&args[0]) : nullptr;
        if (!ms) throw AndroidJavaException("Vibrate takes one long");
        Recorded().push_back(*ms);
        Debug::Log("Vibrator: " + std::to_string(*ms) + " ms");
        return {};
    });
}

// Refers to the live list, so later vibrations and Clear() show through it.
const std::vector<std::int64_t>& SimulatedVibrator::Durations() { return Recorded(); }

void SimulatedVibrator::Clear() { Recorded().clear(); }

}  // namespace engine
