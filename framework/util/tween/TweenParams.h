#pragma once

#include <functional>
#include <memory>

#include "framework/util/tween/TweenTimeType.h"
#include "framework/util/tween/TweenToken.h"
#include "platform/runtime/maths/AnimationCurve.h"

namespace Orrivane::Util {

// How a tween runs: its clock, where ratio 0 lies on it, how long one run lasts, whether it goes there
// and back, and the mapping from the time ratio to the ratio the job gets (absent: the ratio itself).
// Copied wherever it goes.
struct TweenParams {
    using Clock = double (*)();
    using Mapping = std::function<float(float)>;

    bool isYoyo = false;
    TweenTimeType timeType = TweenTimeType::Scale;
    double secBegin = 0.0;
    double secDuration = 0.0;
    Mapping timeModular;

    TweenParams() = default;
    // Begins now on the clock.
    explicit TweenParams(TweenTimeType type);
    TweenParams(TweenTimeType type, double begin);
    // Begins now (plus the offset) on the token's clock; the token's own begin is not used.
    explicit TweenParams(const TweenToken& token);
    TweenParams(const TweenToken& token, float secOffset);

    // The clock function of timeType.
    Clock GetTimer() const;
    // Begins now; answers a copy.
    TweenParams SetBeginNow();
    // Maps the ratio through the curve (read at every step, so later edits show); the duration stands.
    // A null curve throws "TweenUtil : curve is null". Answers a copy.
    TweenParams SetCurve(std::shared_ptr<const platform::AnimationCurve> curve);
};

}  // namespace Orrivane::Util
