/*
 * Fixes a number for each kind of rewarded pickup and pairs it, at compile time, with the spelling
 * used to look it up.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// Kinds of rewarded pickups, read by name from the rewarded-pickup table.
enum class RVItemType : std::int32_t {
    None = 0,
    Money = 1,
    Speed = 2,
    Mascot = 3,
    BrightData = 4,
    MainPlaceRV = 5,
    SideMoneyRV = 6,
    SideCandyRV = 7,
};

// The parameter only selects the overload; a kind added to the enum needs its own row here to have
// a name.
constexpr auto EnumMembers(RVItemType) {
    using E = RVItemType;
    return std::to_array<platform::EnumMember<E>>({
        {E::None, "None"},
        {E::Money, "Money"},
        {E::Speed, "Speed"},
        {E::Mascot, "Mascot"},
        {E::BrightData, "BrightData"},
        {E::MainPlaceRV, "MainPlaceRV"},
        {E::SideMoneyRV, "SideMoneyRV"},
        {E::SideCandyRV, "SideCandyRV"},
    });
}
