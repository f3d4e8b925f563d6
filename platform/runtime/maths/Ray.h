#pragma once

#include <iosfwd>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A half-line from an origin along a direction of length 1 (zero when made from a zero direction).
struct Ray {
    // Where the ray starts.
    Vector3 origin;
    // Which way it goes, length 1.
    Vector3 direction;

    // From the origin along nothing.
    constexpr Ray() = default;
    // Keeps `direction_` normalised, as the engine's rays do.
    Ray(Vector3 origin_, Vector3 direction_);

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// "Origin: (x, y, z), Dir: (x, y, z)".
std::ostream& operator<<(std::ostream& out, const Ray& ray);

}  // namespace platform
