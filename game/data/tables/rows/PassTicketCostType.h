/*
 * Defines the kinds of pass-ticket price and pairs each with its text name; a new kind needs an
 * entry in both lists.
 */
#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::DB {

// What a pass-ticket price is for.
enum class PassTicketCostType : int { LevelUp = 0, FacilityUp = 1, RV = 2, Mainplace = 3 };

constexpr auto EnumMembers(PassTicketCostType) {
    using T = PassTicketCostType;
    return std::to_array<platform::EnumMember<T>>(
        {{T::LevelUp, "LevelUp"}, {T::FacilityUp, "FacilityUp"}, {T::RV, "RV"}, {T::Mainplace, "Mainplace"}});
}

}  // namespace TALMERIX::DB
