/*
 * Gives the tutorial steps ascending numbers, so that progress can be kept as one value, and lists
 * their names for lookup by text. Inserting a step in the middle would shift the meaning of
 * progress already recorded.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX {

// The first stage's tutorial steps; the tutorial record keeps the step reached, and 8 means it is over.
enum class TutorialOrder : std::int32_t {
    Build_TicketOffice = 0,
    Build_Attraction01 = 1,
    Visit_Themepark01 = 2,
    Visit_Attraction01 = 3,
    Maintenance_Attraction01 = 4,
    Build_Attraction02 = 5,
    Visit_Themepark02 = 6,
    // Still an open step: its 7 lies below the 8 that means the tutorial is over.
    TutorialEnd_Trigger = 7,
    TutorialEnd = 8,
};

// The rows repeat the enum's order and spelling; a new step has to be added in both places.
constexpr auto EnumMembers(TutorialOrder) {
    using E = TutorialOrder;
    return std::to_array<platform::EnumMember<E>>({
        {E::Build_TicketOffice, "Build_TicketOffice"},
        {E::Build_Attraction01, "Build_Attraction01"},
        {E::Visit_Themepark01, "Visit_Themepark01"},
        {E::Visit_Attraction01, "Visit_Attraction01"},
        {E::Maintenance_Attraction01, "Maintenance_Attraction01"},
        {E::Build_Attraction02, "Build_Attraction02"},
        {E::Visit_Themepark02, "Visit_Themepark02"},
        {E::TutorialEnd_Trigger, "TutorialEnd_Trigger"},
        {E::TutorialEnd, "TutorialEnd"},
    });
}

}  // namespace TALMERIX
