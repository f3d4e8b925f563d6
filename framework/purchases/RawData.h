#pragma once

#include <string>

#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"

namespace platform {
class FieldVisitor;
}

namespace Orrivane::LaunchOps::IAP_v2 {

// One catalogue entry as the settings write it: a store product id, from which category, currency, name
// and price are parsed, and the attribution token that counts the product's revenue.
struct RawData {
    std::string ProductId;
    std::string AdjustToken;

    void Serialize(platform::FieldVisitor& visitor);
};

// An entry that states its category, name and price itself instead of having them parsed.
struct LegacyRawData : RawData {
    EProductCategory CategoryEnum = EProductCategory::Unknown;
    EProductName NameEnum = EProductName::Unknown;
    std::string Price;

    void Serialize(platform::FieldVisitor& visitor);
};

}  // namespace Orrivane::LaunchOps::IAP_v2
