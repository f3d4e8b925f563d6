#pragma once

#include "platform/runtime/maths/Vector2.h"

namespace platform {

// A component that decides whether pointer hits at a screen point may land on the graphics of its object
// and below (canvas groups, masks).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // False keeps the hit from landing.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace platform
