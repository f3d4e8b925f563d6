#include "platform/core/loop/Time.h"

#include <algorithm>

namespace platform {

void Time::Reset() {
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    fixedDeltaTime_ = 0.02f;
    time_ = 0.0;
    fixedTime_ = 0.0;
    fixedUnscaledTime_ = 0.0;
    unscaledTime_ = 0.0;
    realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realSeconds) {
    realtime_ += realSeconds;
    const double capped = std::min(realSeconds, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(capped);
    unscaledTime_ += capped;
    deltaTime_ = static_cast<float>(capped * timeScale_);
    time_ += capped * timeScale_;
    ++frameCount_;
}

bool Time::BeginFixedStep() {
    // A small tolerance keeps float drift from dropping a step that is due exactly at this frame.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-9) {
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    // A step can still be due after a FixedUpdate set the scale to 0; the unscaled fixed clock then stands.
    if (timeScale_ > 0.0f) {
        fixedUnscaledTime_ += fixedDeltaTime_ / timeScale_;
    }
    inFixedStep_ = true;
    return true;
}

}  // namespace platform
