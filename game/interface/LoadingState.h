#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// The two animations of the stage-change curtain.
enum class LoadingState : std::int32_t {
    // The curtain arrives and covers the screen.
    Birth = 0,
    // The curtain leaves.
    Death = 1,
};

constexpr auto EnumMembers(LoadingState) {
    return std::to_array<platform::EnumMember<LoadingState>>({
        {LoadingState::Birth, "Birth"},
        {LoadingState::Death, "Death"},
    });
}
