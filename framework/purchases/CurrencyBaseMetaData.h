#pragma once

#include <string>

#include "framework/purchases/ECurrencyCode.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// What a product is sold as in one currency: its catalogue price text, store product id and
// attribution token.
struct CurrencyBaseMetaData {
    ECurrencyCode CurrencyEnum = ECurrencyCode::usd;
    std::string Price;
    std::string ProductId;
    std::string AdjustToken;
};

}  // namespace Orrivane::LaunchOps::IAP_v2
