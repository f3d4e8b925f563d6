#pragma once

#include <cstdint>

namespace TALMERIX::Attraction {

// The line the next rider of a ride takes.
enum class AttractionPlay : std::int32_t {
    AttractPlay1 = 0,
    AttractPlay2 = 1,
    AttractPlay3 = 2,
};

}  // namespace TALMERIX::Attraction
