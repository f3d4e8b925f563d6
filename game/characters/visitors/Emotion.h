#pragma once

#include <cstdint>

// What a visitor's bubble shows.
enum class Emotion : std::int32_t {
    Null = 0,
    Wait = 1,
    LongTimeWait = 2,
    Angry = 3,
    Happy = 4,
    Excited = 5,
    Feeling = 6,
    Hungry = 7,
    Camera = 8,
    Scared = 9,
};
