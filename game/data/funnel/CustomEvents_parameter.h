/*
 * Pairs each analytics parameter with the text that is sent for it, so senders pick an enum member
 * instead of spelling the string.
 */
#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

// The parameters of the game's custom events; each member's name is the parameter name.
enum class CustomEvents_parameter {
    stagemaxlv = 0,
    stagelv = 1,
    rv_count = 2,
    is_count = 3,
    cohort = 4,
    cohort_play = 5,
    TotalPlayTime = 6,
    sessioncount = 7,
    flow = 8,
    snstype = 9,
};

// These strings go out with the events, so renaming a member leaves the reports unchanged only
// while its text here stays the same.
constexpr auto EnumMembers(CustomEvents_parameter) {
    using E = CustomEvents_parameter;
    return std::to_array<platform::EnumMember<E>>({
        {E::stagemaxlv, "stagemaxlv"},
        {E::stagelv, "stagelv"},
        {E::rv_count, "rv_count"},
        {E::is_count, "is_count"},
        {E::cohort, "cohort"},
        {E::cohort_play, "cohort_play"},
        {E::TotalPlayTime, "TotalPlayTime"},
        {E::sessioncount, "sessioncount"},
        {E::flow, "flow"},
        {E::snstype, "snstype"},
    });
}
