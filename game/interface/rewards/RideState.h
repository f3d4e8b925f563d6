#pragma once

#include <cstdint>

// What the avatar rides: none, a rewarded ride or the premium unicorn. It is the animator's "RideState"
// and the index of the avatar's stack holder.
enum class RideState : std::int32_t {
    None = 0,
    KickScooter = 1,
    Segway = 2,
    Broom = 3,
    Unicorn = 4,
};
