#pragma once

#include <cstdint>

namespace TALMERIX::Maintenance {

// What a facility needs from its carer.
enum class MaintenaceType : std::int32_t { None = 0, Care = 1, Clean = 2, Repair = 3 };

}  // namespace TALMERIX::Maintenance
