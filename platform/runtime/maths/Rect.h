#pragma once

#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// An axis-aligned 2D rectangle by its corner (x, y) and size, as the engine's: it covers [xMin, xMax) x
// [yMin, yMax), and setting a min or max edge moves that edge only. == is exact.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moves the left edge, keeping the right one.
    void set_xMin(float value) {
        const float oldMax = xMax();
        x = value;
        width = oldMax - x;
    }
    void set_yMin(float value) {
        const float oldMax = yMax();
        y = value;
        height = oldMax - y;
    }
    // Moves the right edge, keeping the left one.
    void set_xMax(float value) { width = value - x; }
    void set_yMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    void set_position(Vector2 value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    void set_size(Vector2 value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle so that its centre is there, keeping the size.
    void set_center(Vector2 value) {
        x = value.x - width / 2.0f;
        y = value.y - height / 2.0f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    void set_min(Vector2 value) {
        set_xMin(value.x);
        set_yMin(value.y);
    }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void set_max(Vector2 value) {
        set_xMax(value.x);
        set_yMax(value.y);
    }

    // Whether the point lies inside: min edges included, max edges excluded. A rectangle of negative size
    // contains nothing unless allowInverse, which takes it as spanning its corners the other way round.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    constexpr bool Contains(Vector3 point) const { return Contains(Vector2(point)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    // Whether the two share some area (touching edges do not count).
    constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    bool Overlaps(Rect other, bool allowInverse) const;

    // Where the point lies in the rectangle, each axis in [0, 1] (clamped).
    static Vector2 PointToNormalized(Rect rectangle, Vector2 point);
    // The point at those normalised coordinates (each clamped to [0, 1]).
    static Vector2 NormalizedToPoint(Rect rectangle, Vector2 normalizedRectCoordinates);

    // "(x:0.00, y:0.00, width:0.00, height:0.00)" as the engine prints rectangles.
    std::string ToString() const;
};

constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Rect a, Rect b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, Rect r);

}  // namespace platform
