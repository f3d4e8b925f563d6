#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The currencies the product catalogue has prices for, by their lower-case codes.
enum class ECurrencyCode : std::int32_t {
    unknown = 0,
    usd = 1,
    idr = 2,
};

constexpr auto EnumMembers(ECurrencyCode) {
    return std::to_array<platform::EnumMember<ECurrencyCode>>({
        {ECurrencyCode::unknown, "unknown"},
        {ECurrencyCode::usd, "usd"},
        {ECurrencyCode::idr, "idr"},
    });
}

}  // namespace Orrivane::LaunchOps::IAP_v2
