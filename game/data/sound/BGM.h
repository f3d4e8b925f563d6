#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::Sound {

// The stage music; a member's name is its clip's file name and its value the stage's value.
enum class BGM : std::int32_t {
    BGM_1Stage = 0,
    BGM_2Stage = 1,
    BGM_3Stage = 2,
    BGM_4Stage = 3,
    BGM_5Stage = 4,
    BGM_6Stage = 5,
    BGM_7Stage = 6,
};

constexpr auto EnumMembers(BGM) {
    return std::to_array<platform::EnumMember<BGM>>({
        {BGM::BGM_1Stage, "BGM_1Stage"},
        {BGM::BGM_2Stage, "BGM_2Stage"},
        {BGM::BGM_3Stage, "BGM_3Stage"},
        {BGM::BGM_4Stage, "BGM_4Stage"},
        {BGM::BGM_5Stage, "BGM_5Stage"},
        {BGM::BGM_6Stage, "BGM_6Stage"},
        {BGM::BGM_7Stage, "BGM_7Stage"},
    });
}

}  // namespace TALMERIX::Sound
