#pragma once

#include <cstdint>

namespace TALMERIX::Component::Worker {

// A server's duty.
enum class ServingState : std::int32_t {
    None = 0,
    ServingToTable = 1,
    GettingFood = 2,
    Cleaning = 3,
    GoReturnPoint = 4
};

}  // namespace TALMERIX::Component::Worker
