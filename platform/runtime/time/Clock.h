#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/runtime/time/TimeSpan.h"

namespace platform {

// The wall clock behind DateTime::UtcNow and DateTime::Now, and the device's offset of local time from
// UTC. Tests pin either or both so that date logic runs the same on every machine; unpinned, they follow
// the system clock and time zone. Safe to call from any thread.
class Clock {
    static inline std::mutex mutex_;
    static inline std::optional<std::int64_t> pinnedUtcTicks_;
    static inline std::optional<TimeSpan> pinnedOffset_;

public:
    // Ticks since 0001-01-01 00:00 UTC now.
    static std::int64_t UtcTicks();
    // Local time minus UTC at the UTC instant `utcTicks`.
    static TimeSpan LocalOffset(std::int64_t utcTicks);

    // Pins "now" to `utcTicks` until Advance, another pin or Reset.
    static void PinUtcTicks(std::int64_t utcTicks);
    // Moves a pinned "now" forward (or back for a negative span); pins the current time first if unpinned.
    static void Advance(TimeSpan span);
    // Pins the local offset, for every instant.
    static void PinLocalOffset(TimeSpan offset);
    // Back to the system clock and time zone.
    static void Reset();
};

}  // namespace platform
