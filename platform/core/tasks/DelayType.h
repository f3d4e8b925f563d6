#pragma once

namespace platform {

// Which clock a delay counts on.
enum class DelayType {
    DeltaTime,          // scaled game time: stops while the time scale is 0
    UnscaledDeltaTime,  // game time without the scale, still capped per frame
    Realtime,           // real seconds since start
};

}  // namespace platform
