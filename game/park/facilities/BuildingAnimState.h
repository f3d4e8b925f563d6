#pragma once

#include <cstdint>

// What a facility's animator shows, in its float "State".
enum class BuildingAnimState : std::int32_t {
    Birth = 0,
    Idle = 1,
    Attract = 2,
    Dirty = 3,
    Broken = 4,
};
