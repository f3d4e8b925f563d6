#pragma once

#include <string>

#include "platform/runtime/time/DateTime.h"

namespace platform {

// A yes/no answer of the store that a store may not be able to give.
enum class StoreAnswer { False, True, Unsupported };

// What the store tells of a bought subscription.
struct SubscriptionInfo {
    std::string productId{};
    // When it was bought and when it runs out, UTC.
    DateTime purchaseDate{};
    DateTime expireDate{};
    // Whether it has run out.
    StoreAnswer isExpired = StoreAnswer::Unsupported;
};

}  // namespace platform
