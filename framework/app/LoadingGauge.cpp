/*
 * Turns the seconds left into a fill size: 2.5 of 5 seconds gives the halfway size.
 */
#include "framework/app/LoadingGauge.h"

namespace Orrivane::Core {

LoadingGauge::LoadingGauge(platform::Vector2 fullSize)
    : startSize(START_WIDTH, fullSize.y), endSize(fullSize) {}

platform::Vector2 LoadingGauge::Size() const {
    return platform::Vector2::Lerp(startSize, endSize, 1.0f - clock / DURATION);
}

}  // namespace Orrivane::Core
