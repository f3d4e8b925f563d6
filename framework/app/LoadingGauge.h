#pragma once

#include "platform/runtime/maths/Vector2.h"

namespace Orrivane::Core {

// The loading screen's gauge: a five-second clock that runs down while the loading screen waits, and the
// fill size that follows it from a thin sliver to the fill's full size. The clock may go below 0 when the
// waits outlast it; the size stays full then.
class LoadingGauge {
public:
    // Seconds on a full clock.
    static constexpr float DURATION = 5.0f;
    // Width of the fill on a full clock.
    static constexpr float START_WIDTH = 15.0f;

    // The fill's size on a full clock: the start width at the full height.
    platform::Vector2 startSize;
    // The fill's size on an empty clock: its size in the scene.
    platform::Vector2 endSize;
    // Seconds left.
    float clock = DURATION;

    // A full clock over a fill whose full size is `fullSize`.
    explicit LoadingGauge(platform::Vector2 fullSize = platform::Vector2::zero());

    // Runs the clock down by `seconds`.
    void Run(float seconds) { clock -= seconds; }
    // Whether time is left on the clock.
    bool IsRunning() const { return clock > 0.0f; }
    // The fill's size for the time left: from the start size to the end size as the clock runs down.
    platform::Vector2 Size() const;
};

}  // namespace Orrivane::Core
