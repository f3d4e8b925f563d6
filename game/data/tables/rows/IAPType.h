#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::DB {

// The shop section a product sits in.
enum class IAPType : int { Special = 0, Piece = 1 };

constexpr auto EnumMembers(IAPType) {
    return std::to_array<platform::EnumMember<IAPType>>(
        {{IAPType::Special, "Special"}, {IAPType::Piece, "Piece"}});
}

}  // namespace TALMERIX::DB
