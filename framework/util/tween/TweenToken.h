#pragma once

#include "framework/util/tween/TweenTimeType.h"

namespace Orrivane::Util {

// The handle of a started tween: its key in the job runner, and the clock and begin it started with.
struct TweenToken {
    int Value = 0;
    TweenTimeType TypeTime = TweenTimeType::Scale;
    double SecBegin = 0.0;

    // True exactly while the tween runs.
    bool IsValid() const;
    // Ends the tween where it stands, without its final value or callback; true when it was running.
    bool Stop() const;
};

}  // namespace Orrivane::Util
