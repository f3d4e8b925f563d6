#pragma once

#include <cstdint>

namespace TALMERIX {

// The towel colours, one per model variant of a facility.
enum class TowelColor : std::int32_t { Towel1 = 0, Towel2 = 1, Towel3 = 2 };

}  // namespace TALMERIX
