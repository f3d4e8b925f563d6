#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// The two looks of a stage on the map.
enum class MapState : std::int32_t {
    // Open: the stage can be played.
    Activation = 0,
    // Locked: the previous stage has not reached its top level.
    DeActivation = 1,
};

constexpr auto EnumMembers(MapState) {
    return std::to_array<platform::EnumMember<MapState>>({
        {MapState::Activation, "Activation"},
        {MapState::DeActivation, "DeActivation"},
    });
}
