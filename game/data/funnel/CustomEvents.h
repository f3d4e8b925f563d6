#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

// The game's custom analytics events; each member's name is the event name.
enum class CustomEvents {
    appstart = 0,
    stage_open = 1,
    sns_reward = 2,
};

constexpr auto EnumMembers(CustomEvents) {
    using E = CustomEvents;
    return std::to_array<platform::EnumMember<E>>({
        {E::appstart, "appstart"},
        {E::stage_open, "stage_open"},
        {E::sns_reward, "sns_reward"},
    });
}
