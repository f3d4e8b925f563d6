#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/store/StoreProduct.h"

namespace platform {

// One paid transaction handed to the application to grant.
struct StorePurchase {
    StoreProduct product{};
    // The store's id of the transaction; the same when an unfinished purchase is handed over again.
    std::string transactionId{};
    // The store's receipt text.
    std::string receipt{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StorePurchase, product, transactionId, receipt)

}  // namespace platform
