#pragma once

#include <cstdint>

#include "platform/runtime/maths/RandomState.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A random generator with the engine's calls (xorshift128). `Shared()` is the engine's one global generator,
// a main-thread facility; code that wants its own stream makes an instance. The global one starts from a
// fixed seed so that headless runs repeat exactly; the application seeds it from the clock when it wants.
class Random {
    RandomState state_;

public:
    // A generator started from `seed`.
    explicit Random(std::int32_t seed = 0) { InitState(seed); }

    // The engine's global generator.
    static Random& Shared();

    // Restarts the sequence from `seed`.
    void InitState(std::int32_t seed);
    // The whole state, for saving.
    const RandomState& state() const { return state_; }
    // Continues from a saved state. An all-zero state (which would give only zeros) restarts from seed 0.
    void set_state(const RandomState& state);

    // An integer from min (inclusive) to max (exclusive); min when they are equal; when max < min, from
    // max (exclusive) to min (inclusive).
    int Range(int min, int max);
    // A float from min to max, both inclusive.
    float Range(float min, float max);
    // A float from 0 to 1, both inclusive.
    float value();
    // A point inside or on the unit sphere, uniformly spread.
    Vector3 insideUnitSphere();
    // A point inside or on the unit circle, uniformly spread.
    Vector2 insideUnitCircle();
    // A point on the unit sphere, uniformly spread.
    Vector3 onUnitSphere();

private:
    std::uint32_t Next();
};

}  // namespace platform
