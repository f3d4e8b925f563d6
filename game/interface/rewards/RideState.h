#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// What the avatar rides: none, a rewarded ride or the premium unicorn. It is the animator's "RideState"
// and the index of the avatar's stack holder.
enum class RideState : std::int32_t {
    None = 0,
    KickScooter = 1,
    Segway = 2,
    Broom = 3,
    Unicorn = 4,
};

constexpr auto EnumMembers(RideState) {
    using E = RideState;
    return std::to_array<platform::EnumMember<E>>({{E::None, "None"},
                                                   {E::KickScooter, "KickScooter"},
                                                   {E::Segway, "Segway"},
                                                   {E::Broom, "Broom"},
                                                   {E::Unicorn, "Unicorn"}});
}
