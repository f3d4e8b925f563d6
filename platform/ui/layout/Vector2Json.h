#pragma once

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Vector2.h"

namespace platform {

// A Vector2 as the [x, y] a file-bound event listener receives (a scroll view's position).
inline void to_json(nlohmann::json& json, const Vector2& value) {
    json = nlohmann::json::array({value.x, value.y});
}

}  // namespace platform
