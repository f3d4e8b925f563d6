#pragma once

#include <iosfwd>
#include <string>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

// An axis-aligned box by its centre and half-size (extents), as the engine's. It includes its faces:
// Contains and Intersects count touching.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // A box of that full size around center.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void set_size(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    // Moves the min corner, keeping the max one.
    void set_min(Vector3 value) { SetMinMax(value, max()); }
    constexpr Vector3 max() const { return center + extents; }
    // Moves the max corner, keeping the min one.
    void set_max(Vector3 value) { SetMinMax(min(), value); }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to include the point (or the whole other box).
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size by amount on every axis (extents by half of it).
    void Expand(float amount) {
        amount *= 0.5f;
        extents += Vector3(amount, amount, amount);
    }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // Whether the point is inside or on the surface.
    bool Contains(Vector3 point) const;
    // Whether the boxes share any point, touching faces included.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    // The squared distance from the point to the box; 0 inside.
    float SqrDistance(Vector3 point) const;

    // "Center: (x, y, z), Extents: (x, y, z)" as the engine prints boxes.
    std::string ToString() const;
};

// Approximate, by Vector3's ==, on centre and extents.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Bounds& b);

}  // namespace platform
