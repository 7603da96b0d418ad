#pragma once
// The calendar clock: milliseconds since 1970-01-01 00:00 UTC. The system's clock unless pinned;
// tests and tools pin it to a moment, which then stays until moved or unpinned. Local time follows
// the process's time zone (TZ).
#include <cstdint>

namespace engine {

class WallClock {
public:
    static std::int64_t NowUtcMs();
    static void Pin(std::int64_t utc_ms);
    // Moves a pinned clock on; nothing for the system's.
    static void Advance(std::int64_t ms);
    static void Unpin();
    static bool IsPinned();
};

}  // namespace engine
