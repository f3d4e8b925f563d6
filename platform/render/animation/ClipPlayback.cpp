/*
 * Keeps the position as seconds that are never wrapped, and derives loop count, pose time and
 * passed events from it. Start must set the clip before the time, since length() depends on the
 * clip.
 */
#include "platform/render/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/render/animation/AnimationClip.h"

namespace platform {

namespace {
constexpr double kEmptyLength = 1.0;
}

void ClipPlayback::Start(const AnimationClip* clip, double normalizedTime) {
    clip_ = clip;
    time_ = std::max(0.0, normalizedTime) * length();
    fresh_ = true;
}

std::vector<const AnimationEvent*> ClipPlayback::Advance(double seconds) {
    const double from = time_;
    const double to = time_ + std::max(0.0, seconds);
    const bool inclusive = fresh_;
    time_ = to;
    fresh_ = false;
    std::vector<const AnimationEvent*> passed;
    // The position has already moved, so a clip without events still advances.
    if (clip_ == nullptr || clip_->events().empty()) {
        return passed;
    }
    const double cycleLength = length();
    const double lastCycle = clip_->isLooping() ? std::floor(to / cycleLength) : 0.0;
    // With length 2, a looping step from 1.5 to 4.5 visits cycles 0 to 2; an event at 0.5 falls at
    // 0.5, 2.5 and 4.5, and the last two pass.
    for (double cycle = clip_->isLooping() ? std::floor(from / cycleLength) : 0.0; cycle <= lastCycle;
         ++cycle) {
        for (const AnimationEvent& event : clip_->events()) {
            const double at = cycle * cycleLength + event.time;
            // Leaving out the start keeps an event on a step boundary from firing twice.
            if ((at > from || (inclusive && at == from)) && at <= to) {
                passed.push_back(&event);
            }
        }
    }
    return passed;
}

double ClipPlayback::length() const {
    return clip_ ? clip_->length() : kEmptyLength;
}

float ClipPlayback::sampleTime() const {
    const double cycleLength = length();
    if (clip_ && clip_->isLooping()) {
        return static_cast<float>(std::fmod(time_, cycleLength));
    }
    return static_cast<float>(std::min(time_, cycleLength));
}

bool ClipPlayback::finished() const {
    return !(clip_ && clip_->isLooping()) && time_ >= length();
}

}  // namespace platform
