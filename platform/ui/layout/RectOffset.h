#pragma once

#include "platform/core/objects/FieldIO.h"

namespace platform {

// Padding on the four sides of an area.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Left plus right.
    int horizontal() const { return left + right; }
    // Top plus bottom.
    int vertical() const { return top + bottom; }
    void Serialize(FieldVisitor& visitor) {
        visitor.Field("left", left);
        visitor.Field("right", right);
        visitor.Field("top", top);
        visitor.Field("bottom", bottom);
    }
};

}  // namespace platform
