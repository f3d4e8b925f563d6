/*
 * Handles rectangles of negative size, maps points to and from normalised coordinates, and prints.
 * With allowInverse, Contains reverses its comparisons on a negative axis, while Overlaps first
 * turns both rectangles into positive ones. Without it, both use the plain tests in the header.
 */
#include "platform/runtime/maths/Rect.h"

#include <cstdio>
#include <ostream>

namespace platform {

namespace {

// The same area with non-negative width and height.
Rect OrderMinMax(Rect r) {
    // x 5 with width -3 becomes x 2 with width 3, the same span. r is a copy, so the caller's
    // rectangle keeps its sign.
    if (r.width < 0.0f) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0.0f) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

}  // namespace

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse)
        return Contains(point);
    // With a negative width xMin() is the larger edge and is still the included one: x 5, width -3
    // accepts 2 < point.x <= 5. Zero width contains nothing.
    const bool inX = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                     (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    const bool inY = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                     (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return inX && inY;
}

bool Rect::Overlaps(Rect other, bool allowInverse) const {
    if (!allowInverse)
        return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::PointToNormalized(Rect rectangle, Vector2 point) {
    return {Mathf::InverseLerp(rectangle.x, rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.y, rectangle.yMax(), point.y)};
}

Vector2 Rect::NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates) {
    return {Mathf::Lerp(rectangle.x, rectangle.xMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.y, rectangle.yMax(), normalizedRectCoordinates.y)};
}

std::string Rect::ToString() const {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Rect r) {
    char buffer[192];
    // Nine significant digits are enough to tell any two floats apart, unlike the two decimals of
    // ToString().
    std::snprintf(buffer, sizeof buffer, "(x:%.9g, y:%.9g, width:%.9g, height:%.9g)",
                  static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return out << buffer;
}

}  // namespace platform
