#pragma once

#include <cstdint>

// The area numbers of the park's navigation mesh.
enum class Areas : std::int32_t {
    Walkable = 0,
    NotWalkable = 1,
    Jump = 2,
    Water = 3,
    River = 4,
    OnlyPlayer = 5,
    OnlyGuest = 6,
    Rides = 7,
};
