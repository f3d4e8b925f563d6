#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// The look of a money pickup; its name is the reward row's name.
enum class MoneyState : std::int32_t { Money = 0, Money2 = 1 };
// The mascot of each stage, in stage order; its name is the reward row's name.
enum class DollState : std::int32_t { Mascot1, Mascot2, Mascot3, Mascot4, Mascot5, Mascot6, Mascot7 };
// The look of a web-indexing pickup.
enum class BrightDataState : std::int32_t { ticketbox = 0 };

constexpr auto EnumMembers(MoneyState) {
    using E = MoneyState;
    return std::to_array<platform::EnumMember<E>>({{E::Money, "Money"}, {E::Money2, "Money2"}});
}

constexpr auto EnumMembers(DollState) {
    using E = DollState;
    return std::to_array<platform::EnumMember<E>>({{E::Mascot1, "Mascot1"},
                                                   {E::Mascot2, "Mascot2"},
                                                   {E::Mascot3, "Mascot3"},
                                                   {E::Mascot4, "Mascot4"},
                                                   {E::Mascot5, "Mascot5"},
                                                   {E::Mascot6, "Mascot6"},
                                                   {E::Mascot7, "Mascot7"}});
}
