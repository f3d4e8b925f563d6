#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// Phase of the main-plaza reward: idle, cooling down, or paying its boost.
enum class MainPlaceRvList : std::int32_t {
    None = 0,
    CoolDown = 1,
    Dollars = 2,
};

constexpr auto EnumMembers(MainPlaceRvList) {
    using E = MainPlaceRvList;
    return std::to_array<platform::EnumMember<E>>({
        {E::None, "None"},
        {E::CoolDown, "CoolDown"},
        {E::Dollars, "Dollars"},
    });
}
