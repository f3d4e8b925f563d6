#pragma once

#include <cstdint>

namespace Orrivane::Core {

// The purchase facade.
class PaymentManager {
public:
    // The category of a completed purchase, as the purchase report names it.
    enum class EProductCategory : std::int32_t { Consumable = 0, Nonconsumable = 1, Subscription = 2 };

    // The application's start-up step: starts the store wrapper and returns at once.
    static void Initialize();
};

}  // namespace Orrivane::Core
