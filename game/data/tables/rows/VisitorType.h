#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::DB {

// Which list of a stage a visitor skin joins.
enum class VisitorType : int { Normal = 0, Vip = 1 };

constexpr auto EnumMembers(VisitorType) {
    return std::to_array<platform::EnumMember<VisitorType>>(
        {{VisitorType::Normal, "Normal"}, {VisitorType::Vip, "Vip"}});
}

}  // namespace TALMERIX::DB
