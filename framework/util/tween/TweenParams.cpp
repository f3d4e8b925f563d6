/*
 * Fills in a tween's start time and mapping, reading the clock that the time type selects from
 * TweenUtil::TIME.
 */
#include "framework/util/tween/TweenParams.h"

#include <stdexcept>
#include <utility>

#include "framework/util/tween/TweenUtil.h"

namespace Orrivane::Util {

TweenParams::TweenParams(TweenTimeType type) : timeType(type) {
    secBegin = GetTimer()();
}

TweenParams::TweenParams(TweenTimeType type, double begin) : timeType(type), secBegin(begin) {}

TweenParams::TweenParams(const TweenToken& token) : TweenParams(token.TypeTime) {}

TweenParams::TweenParams(const TweenToken& token, float secOffset) : TweenParams(token.TypeTime) {
    secBegin += secOffset;
}

TweenParams::Clock TweenParams::GetTimer() const {
    return TweenUtil::TIME.at(static_cast<std::size_t>(timeType));
}

// Changes this object and returns a copy, so further calls chained onto the result no longer reach
// this one.
TweenParams TweenParams::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

TweenParams TweenParams::SetCurve(std::shared_ptr<const platform::AnimationCurve> curve) {
    if (!curve) {
        throw std::invalid_argument("TweenUtil : curve is null");
    }
    // The mapping shares ownership of the curve, which therefore lives as long as any copy of
    // these parameters holding it.
    timeModular = [curve = std::move(curve)](float ratio) { return curve->Evaluate(ratio); };
    return *this;
}

}  // namespace Orrivane::Util
