#pragma once

#include <cstdint>

namespace Orrivane::Core {

// The purchase facade.
class PaymentManager {
public:
    // The category of a completed purchase, as the purchase report names it.
    enum class EProductCategory : std::int32_t { Consumable = 0, Nonconsumable = 1, Subscription = 2 };
};

}  // namespace Orrivane::Core
