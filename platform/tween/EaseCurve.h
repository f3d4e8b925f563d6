#pragma once

#include <functional>

namespace platform {

// An easing of the caller's own: maps the time fraction 0..1 to the value fraction (0 at the start, 1 at
// the end, overshoots allowed). An animation curve plugs in through this.
using EaseCurve = std::function<float(float)>;

}  // namespace platform
