/*
 * Gives the system time or a pinned moment, held in a static optional whose empty state means the
 * system clock is used.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <optional>

namespace engine {

namespace {
std::optional<std::int64_t>& Pinned() {
    static std::optional<std::int64_t> pinned;
    return pinned;
}
}  // namespace

std::int64_t WallClock::NowUtcMs() {
    if (Pinned()) return *Pinned();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::Pin(std::int64_t utc_ms) { Pinned() = utc_ms; }

void WallClock::Advance(std::int64_t ms) {
    // A negative ms moves the pinned moment back.
    if (Pinned()) *Pinned() += ms;
}

void WallClock::Unpin() { Pinned().reset(); }

bool WallClock::IsPinned() { return Pinned().has_value(); }

}  // namespace engine
