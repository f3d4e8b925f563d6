/*
 * Names the bubble pictures by number; the bubble's sprite lookup has a key for each, and two for
 * the excited one.
 */
#pragma once

#include <cstdint>

// The pictures a visitor's bubble shows.
enum class IconType : std::int32_t {
    CasherIcon = 0,
    VisitorHappyIcon = 1,
    VisitorExcitedIcon = 2,
    VisitorAngryIcon = 3,
    VisitorBoredIcon = 4,
    VisitorHungryIcon = 5,
    VisitorCameraIcon = 6,
    VisitorNoSeatIcon = 7,
    VisitorScaredIcon = 8,
    VisitorWaitingMascotIcon = 9,
};
