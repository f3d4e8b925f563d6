#pragma once

#include <iosfwd>

#include "platform/runtime/Vector3.h"

namespace platform {

// A half line from an origin along a direction of length 1, as camera picking and ray queries use it.
struct Ray {
    // Where the ray starts.
    Vector3 origin;
    // Where it goes, length 1 (or zero).
    Vector3 direction = Vector3::forward();

    // Along the forward axis from the origin.
    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

    // The point `distance` along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// "Origin: (x, y, z), Dir: (x, y, z)", for logs and test messages.
std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace platform
