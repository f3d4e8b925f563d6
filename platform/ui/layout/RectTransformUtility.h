#pragma once

#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class Camera;
class GameObject;
class RectTransform;

// Screen points against interface rectangles. Screen-space canvases use screen pixels as world space, so
// without a camera a screen point is the line through (x, y) along the view axis; with the camera of a
// world-space canvas it is the camera's ray through the point. Either meets a rectangle's plane however
// the rectangle is turned.
class RectTransformUtility {
public:
    // Where the screen point meets the rectangle's plane, in world space; false when the plane is edge-on
    // (or, through a camera, behind it).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint, const Camera* camera = nullptr);
    // The same point in the rectangle's local space (origin at the pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint, const Camera* camera = nullptr);
    // True when the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The same for an object's rectangle; an object without one contains nothing.
    static bool ObjectContainsScreenPoint(const GameObject& object, Vector2 screenPoint,
                                          const Camera* camera = nullptr);
};

}  // namespace platform
