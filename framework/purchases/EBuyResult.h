#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The answer of a purchase; callers treat every value but Success as "not bought".
enum class EBuyResult : std::int32_t {
    Fail = 0,
    Success = 1,
};

constexpr auto EnumMembers(EBuyResult) {
    return std::to_array<platform::EnumMember<EBuyResult>>({
        {EBuyResult::Fail, "Fail"},
        {EBuyResult::Success, "Success"},
    });
}

}  // namespace Orrivane::LaunchOps::IAP_v2
