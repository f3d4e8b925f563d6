#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// Which income list a facility pays from: the normal one or the premium variant's (there is no 1).
enum class BuildingProductType : std::int32_t {
    Normal = 0,
    Premium = 2,
};

constexpr auto EnumMembers(BuildingProductType) {
    using E = BuildingProductType;
    return std::to_array<platform::EnumMember<E>>({
        {E::Normal, "Normal"},
        {E::Premium, "Premium"},
    });
}
