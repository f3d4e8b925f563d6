#pragma once

#include <cstdint>

namespace TALMERIX {

// A delivery worker's errand: fetching at a storage hub, or bringing the load to a shop.
enum class DeliveryState : std::int32_t { None = 0, GoToStorage = 1, DeliveryService = 2 };

}  // namespace TALMERIX
