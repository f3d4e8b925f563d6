#pragma once

#include <cstdint>

namespace Orrivane::Util {

// The clock a tween reads, in seconds.
enum class TweenTimeType : std::int32_t {
    Scale = 0,         // game time, under the time scale
    Unscale = 1,       // game time without the time scale
    FixedScale = 2,    // the current physics step's time, under the time scale
    FixedUnscale = 3,  // the current physics step's time without the time scale
    Real = 4,          // real time since the application started
};

}  // namespace Orrivane::Util
