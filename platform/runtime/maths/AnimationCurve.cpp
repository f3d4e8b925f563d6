/*
 * Evaluates a curve through timed keys. Evaluate brings the time into the keys' span with Wrap,
 * finds the two keys around it by binary search and hands them to Segment, which holds the first
 * value, blends with a Hermite cubic or passes weighted keys on to Bezier. The searches need keys_
 * sorted by time, an order that set_keys and AddKey both keep.
 */
#include "platform/runtime/maths/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/maths/Mathf.h"

namespace platform {

namespace {

bool Weighted(WeightedMode mode, WeightedMode side) {
    // Modes are compared as bit masks, so a mode that shares a bit with side counts as weighted
    // there.
    return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

float CubicBezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    set_keys(std::move(keys));
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Keys with equal times stay in the order given; unlike AddKey, this does not refuse
    // duplicates.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is then 0. From (0, 0) to (2, 6) it is 3, and
    // giving it to both facing tangents makes the cubic a straight line.
    const float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one is both where an equal time would show up and
    // where inserting keeps the order.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    // The index comes from the iterator insert returns, because inserting invalidates `at`.
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

// Needs at least one key, which Evaluate ensures by returning early for an empty curve.
float AnimationCurve::Wrap(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float length = last - first;
    const WrapMode mode = time < first ? preWrapMode_ : postWrapMode_;
    // A zero length (one key, or keys all at one time) must not reach Repeat or PingPong as a
    // period.
    if (length <= 0.0f || (time >= first && time <= last)) {
        return std::clamp(time, first, last);
    }
    // With keys from 1 to 3, time 4.5 lies 3.5 past the first key: Loop gives 1 + 1.5 = 2.5,
    // PingPong gives 1 + 0.5 = 1.5.
    if (mode == WrapMode::Loop) {
        return first + Mathf::Repeat(time - first, length);
    }
    if (mode == WrapMode::PingPong) {
        return first + Mathf::PingPong(time - first, length);
    }
    return std::clamp(time, first, last);
}

float AnimationCurve::Evaluate(float time) const {
    // NaN compares false with every key time, so it is answered here with the first key's value
    // instead of being searched for.
    if (keys_.empty() || std::isnan(time)) {
        return keys_.empty() ? 0.0f : keys_.front().value;
    }
    const float at = Wrap(time);
    // Finds the first key strictly after `at`. A time exactly on a key therefore starts the
    // segment to its right, and the two keys passed to Segment never share a time, which keeps its
    // span above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), at,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    return Segment(*(next - 1), *next, at);
}

float AnimationCurve::Segment(const Keyframe& a, const Keyframe& b, float time) {
    // Tested before any arithmetic, since an infinite tangent would turn the polynomials below
    // into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) {
        return a.value;
    }
    if (Weighted(a.weightedMode, WeightedMode::Out) || Weighted(b.weightedMode, WeightedMode::In)) {
        return Bezier(a, b, time);
    }
    // Hermite form: tangents are slopes per unit of time, so they are scaled by span to match t in
    // 0..1. For flat keys (0, 0) and (2, 10) at time 0.5, t is 0.25, h01 is 0.15625 and the result
    // is 1.5625.
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::Bezier(const Keyframe& a, const Keyframe& b, float time) {
    // The handles reach a weighted share of the segment along each key's tangent; the Bézier's parameter
    // for `time` is found by bisection, since x(u) only rises when the handles stay inside the segment.
    const float span = b.time - a.time;
    // An unweighted side reaches one third; with a third on both sides this is the same curve as
    // the Hermite form. Clamping to 0..1 keeps the handles inside the segment, as the bisection
    // requires.
    const float outWeight =
        std::clamp(Weighted(a.weightedMode, WeightedMode::Out) ? a.outWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    const float inWeight =
        std::clamp(Weighted(b.weightedMode, WeightedMode::In) ? b.inWeight : 1.0f / 3.0f, 0.0f, 1.0f);
    const float x1 = a.time + outWeight * span;
    const float x2 = b.time - inWeight * span;
    const float y1 = a.value + outWeight * span * a.outTangent;
    const float y2 = b.value - inWeight * span * b.inTangent;
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 32; ++i) {
        const float middle = 0.5f * (low + high);
        // An x below `time` means the wanted parameter lies in the upper half. Each pass halves
        // the range, so the midpoint used at the end is as close as float allows for practical
        // purposes.
        if (CubicBezier(a.time, x1, x2, b.time, middle) < time) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return CubicBezier(a.value, y1, y2, b.value, 0.5f * (low + high));
}

}  // namespace platform
