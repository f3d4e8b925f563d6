#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The catalogue's product categories, the part "con", "non" or "sub" of a store product id. Not the
// purchase facade's enumeration of the same name, which counts from Consumable = 0.
enum class EProductCategory : std::int32_t {
    Unknown = 0,
    Consumable = 1,
    Nonconsumable = 2,
    Subscription = 3,
};

constexpr auto EnumMembers(EProductCategory) {
    return std::to_array<platform::EnumMember<EProductCategory>>({
        {EProductCategory::Unknown, "Unknown"},
        {EProductCategory::Consumable, "Consumable"},
        {EProductCategory::Nonconsumable, "Nonconsumable"},
        {EProductCategory::Subscription, "Subscription"},
    });
}

}  // namespace Orrivane::LaunchOps::IAP_v2
