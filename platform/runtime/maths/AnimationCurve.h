#pragma once

#include <vector>

#include "platform/runtime/maths/Keyframe.h"
#include "platform/runtime/maths/WrapMode.h"

namespace platform {

// A curve through keys, each segment a cubic from the keys' values and tangents (a Bézier with the
// handles' weights when either end is weighted); an infinite tangent holds the segment at its first value.
class AnimationCurve {
    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;

public:
    // A curve without keys.
    AnimationCurve() = default;
    // The keys, sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An ease in and out between the two points (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The curve's value at `time`: 0 without keys, the key's value with one.
    float Evaluate(float time) const;

    // The keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Replaces every key at once (sorted by time); the wrap modes stay.
    void set_keys(std::vector<Keyframe> keys);
    // Adds a key in time order; a key at a time already taken is refused. Its index, or -1 when refused.
    int AddKey(const Keyframe& key);
    // How the curve continues before its first key.
    WrapMode preWrapMode() const { return preWrapMode_; }
    void set_preWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    // How the curve continues after its last key.
    WrapMode postWrapMode() const { return postWrapMode_; }
    void set_postWrapMode(WrapMode mode) { postWrapMode_ = mode; }

private:
    // `time` brought into the keys' span by the wrap mode of its side.
    float Wrap(float time) const;
    // The value between keys a and b at `time` (a.time <= time <= b.time).
    static float Segment(const Keyframe& a, const Keyframe& b, float time);
    static float Bezier(const Keyframe& a, const Keyframe& b, float time);
};

}  // namespace platform
