#pragma once

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// One live particle of a particle system, in the system's simulation space.
struct Particle {
    Vector3 position;
    // Units a second, in the simulation space.
    Vector3 velocity;
    // Degrees about the view axis.
    float rotation = 0.0f;
    Vector3 startSize3D = Vector3::one();
    Color startColor = Color::white();
    // Seconds left to live, and seconds it was given.
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;

    // The size and colour now; the systems here change neither over a lifetime, so they are the start ones.
    Vector3 GetCurrentSize3D() const { return startSize3D; }
    Color GetCurrentColor() const { return startColor; }
};

}  // namespace platform
