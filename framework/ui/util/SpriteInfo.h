#pragma once

#include <string>

namespace platform {
class FieldVisitor;
}

namespace Orrivane::Util {

// A sprite's name with the scale its users may draw it at; listed beside a sprite list, read by none of
// its operations.
struct SpriteInfo {
    std::string name;
    float scale_x = 0.0f;
    float scale_y = 0.0f;

    void Serialize(platform::FieldVisitor& visitor);
};

}  // namespace Orrivane::Util
