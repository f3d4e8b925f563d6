#pragma once

#include <cstdint>

namespace TALMERIX {

// The pictures of the icon above the avatar.
enum class PlayerIconType : std::int32_t {
    Happy = 0,
    Max = 1,
};

}  // namespace TALMERIX
