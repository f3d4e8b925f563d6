/*
 * Moves whatever target the caller passes: at once, blended between markers, along a quadratic
 * Bezier curve, or as a shake around its place. Keys are resolved through two maps that InitSet
 * builds on first use, so requests work before Start has run. The public methods check their
 * input, then start a coroutine; the blended and Bezier moves return its handle. This class keeps
 * no handle itself, so moves on one target are not stopped by a new one, and a caller that wants
 * to replace a move must stop the old handle. Failed blended and Bezier requests go through Fail,
 * which still calls the done callback.
 */
#include "framework/util/movers/SimpleTransformer2.h"

#include <cmath>
#include <string>
#include <utility>

#include "framework/util/MathUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Random.h"

namespace Orrivane::Util::SimpleTF {

namespace {

using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// An option is a set of bits, so one request can carry position, rotation and scale together; each
// is tested on its own.
bool Has(int option, SimpleTransformer2::EOption channel) {
    return (option & static_cast<int>(channel)) != 0;
}

// Per axis, a draw between -r/2 and r/2 for that axis's range r, x first.
Vector3 Jitter(Vector3 range) {
    platform::Random& random = platform::Random::Shared();
    // A range of 4 gives a value between -2 and 2, so the range is the full width and not the
    // distance to either side. Separate statements fix the order of the draws; as arguments of one
    // function call their order would be unspecified.
    const float x = random.Range(-range.x / 2.0f, range.x / 2.0f);
    const float y = random.Range(-range.y / 2.0f, range.y / 2.0f);
    const float z = random.Range(-range.z / 2.0f, range.z / 2.0f);
    return {x, y, z};
}

// A horizontal unit direction at a random angle around the world up axis.
Vector3 RandomHorizontal() {
    // Turning the right axis around the up axis leaves y at 0, so a shake built on this does not
    // change the target's height.
    const float angle = platform::Random::Shared().Range(0.0f, 360.0f);
    return Quaternion::AngleAxis(angle, Vector3::up()) * Vector3::right();
}

constexpr const char* kImmediate = "[SimpleTransformer2.ChangeImmediate] ";
constexpr const char* kChange = "[SimpleTransformer2.Change] ";
// Serves both Bezier methods, since the plain one forwards to the ranged one.
constexpr const char* kBezier = "[SimpleTransformer2.ChangeBezier] ";

}  // namespace

void SimpleTransformer2::CurveInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
    visitor.Field("Curve", Curve);
}

// Runs its body once. Markers or curves added to the vectors afterwards stay unknown to the maps
// while _initedSet is true. For a repeated key the last entry wins, unlike SimpleTransformer,
// whose search returns the first.
void SimpleTransformer2::InitSet() {
    if (_initedSet) {
        return;
    }
    _initedSet = true;
    _infoSet.clear();
    for (const Ref<SimpleTransformInfo>& info : _infos) {
        // Empty references are skipped because the key is read through them.
        if (info) {
            _infoSet[info->Key] = info;
        }
    }
    _curveSet.clear();
    for (const CurveInfo& curve : _curves) {
        _curveSet[curve.Key] = curve;
    }
}

// Builds the maps ahead of the first request; if a request came earlier, this does nothing.
void SimpleTransformer2::Start() {
    InitSet();
}

// Returns the marker's own transform, not a copy, so a caller sees the marker's later movement and
// could also move it.
Transform* SimpleTransformer2::GetTransform(const std::string& key) {
    SimpleTransformInfo* info = FindInfo(key);
    return info != nullptr ? &info->transform() : nullptr;
}

// Zero stands for a missing marker and cannot be told from a marker at the origin; GetTransform
// makes the difference visible.
Vector3 SimpleTransformer2::GetPosition(const std::string& key) {
    const Transform* marker = GetTransform(key);
    return marker != nullptr ? marker->position() : Vector3::zero();
}

// Gives Euler angles, with zero for a missing marker, which reads the same as an unrotated one.
Vector3 SimpleTransformer2::GetRotation(const std::string& key) {
    const Transform* marker = GetTransform(key);
    return marker != nullptr ? marker->eulerAngles() : Vector3::zero();
}

// A missing marker gives a scale of zero, not one, so applying the result unchecked would shrink
// an object to nothing.
Vector3 SimpleTransformer2::GetScale(const std::string& key) {
    const Transform* marker = GetTransform(key);
    return marker != nullptr ? marker->localScale() : Vector3::zero();
}

// The pointer leads to the map's copy of the entry, not to the element in _curves.
const SimpleTransformer2::CurveInfo* SimpleTransformer2::GetCurve(const std::string& key) {
    InitSet();
    const auto found = key.empty() ? _curveSet.end() : _curveSet.find(key);
    return found != _curveSet.end() ? &found->second : nullptr;
}

// Writes once and stops nothing: a Change still running on the target overwrites the same channels
// on its next frame, so its handle should be stopped first.
void SimpleTransformer2::ChangeImmediate(Ref<Transform> target, EOption option, const std::string& endKey) {
    InitSet();
    if (!target) {
        platform::Log::Error(std::string(kImmediate) + "타겟을 찾을 수 없습니다.");
        return;
    }
    if (endKey.empty()) {
        platform::Log::Error(std::string(kImmediate) + "변경할 정보의 키가 없습니다.");
        return;
    }
    const Transform* marker = GetTransform(endKey);
    if (marker == nullptr) {
        platform::Log::Error(std::string(kImmediate) + "해당 키의 정보를 찾을 수 없습니다. key: " + endKey);
        return;
    }
    // Position and rotation are copied in world space but scale is local, so under a scaled parent
    // the target's final size can differ from the marker's.
    const int bits = static_cast<int>(option);
    if (Has(bits, EOption::Position)) {
        target->set_position(marker->position());
    }
    if (Has(bits, EOption::Rotation)) {
        target->set_rotation(marker->rotation());
    }
    if (Has(bits, EOption::Scale)) {
        target->set_localScale(marker->localScale());
    }
}

// Without a begin key the move starts from the target itself; the null pointer tells ChangeFrom
// so.
platform::RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, EOption option, float duration,
                                                   const std::string& endKey, const std::string& curveKey,
                                                   DoneCallback doneCallback, bool isClamped) {
    return ChangeFrom(target, option, duration, nullptr, endKey, curveKey, std::move(doneCallback),
                      isClamped);
}

// The key's address is passed on even when the key is empty, so an empty begin key is reported as
// an error and not taken as a start from the current pose. ChangeFrom uses the pointer only before
// it returns.
platform::RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, EOption option, float duration,
                                                   const std::string& beginKey, const std::string& endKey,
                                                   const std::string& curveKey, DoneCallback doneCallback,
                                                   bool isClamped) {
    return ChangeFrom(target, option, duration, &beginKey, endKey, curveKey, std::move(doneCallback),
                      isClamped);
}

// Checks everything before the routine starts, the cheap key checks first. The callback is moved
// just once, in the final call, so each failure path above it still has it to run.
platform::RoutineHandle SimpleTransformer2::ChangeFrom(Ref<Transform> target, EOption option, float duration,
                                                       const std::string* beginKey, const std::string& endKey,
                                                       const std::string& curveKey, DoneCallback doneCallback,
                                                       bool isClamped) {
    InitSet();
    if (!target) {
        return Fail(std::string(kChange) + "타겟을 찾을 수 없습니다.", doneCallback);
    }
    if (beginKey != nullptr && beginKey->empty()) {
        return Fail(std::string(kChange) + "시작 정보의 키가 없습니다.", doneCallback);
    }
    if (endKey.empty()) {
        return Fail(std::string(kChange) + "끝 정보의 키가 없습니다.", doneCallback);
    }
    if (curveKey.empty()) {
        return Fail(std::string(kChange) + "커브 정보의 키가 없습니다.", doneCallback);
    }
    // With a null beginKey this is the target, already known to exist, so begin can be null only
    // when a key was given. That is why the error path below may dereference beginKey.
    Transform* begin = beginKey == nullptr ? target.Get() : GetTransform(*beginKey);
    if (begin == nullptr) {
        return Fail(std::string(kChange) + "시작 정보를 찾을 수 없습니다. key: " + *beginKey, doneCallback);
    }
    Transform* end = GetTransform(endKey);
    if (end == nullptr) {
        return Fail(std::string(kChange) + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
    }
    const CurveInfo* curve = GetCurve(curveKey);
    if (curve == nullptr) {
        return Fail(std::string(kChange) + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
    }
    const int bits = static_cast<int>(option);
    // With none of the three bits set the routine would wait out the whole duration without
    // writing anything, so such an option is refused here.
    if (!Has(bits, EOption::Position) && !Has(bits, EOption::Rotation) && !Has(bits, EOption::Scale)) {
        return Fail(std::string(kChange) + "해당 옵션을 실행할 수 없습니다. option: " + std::to_string(bits),
                    doneCallback);
    }
    return StartCoroutine(
        Co_Change(target, bits, duration, begin, end, curve->Curve, std::move(doneCallback), isClamped));
}

// Zero ranges turn the jitter into zero offsets, so the curve runs exactly through the end
// marker's position and is bent by the middle marker's.
platform::RoutineHandle SimpleTransformer2::ChangePositionBezier(
    Ref<Transform> target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    const std::string& endKey, const std::string& curveKey, DoneCallback doneCallback) {
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Vector3::zero(), endKey,
                                     Vector3::zero(), curveKey, std::move(doneCallback));
}

// All three points are worked out at the call and passed by value. A marker that moves afterwards
// has no effect, whereas Change follows its end marker on every frame.
platform::RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(
    Ref<Transform> target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    Vector3 middleRange, const std::string& endKey, Vector3 endRange, const std::string& curveKey,
    DoneCallback doneCallback) {
    InitSet();
    if (!target) {
        return Fail(std::string(kBezier) + "타겟을 찾을 수 없습니다.", doneCallback);
    }
    if (middleKey.empty()) {
        return Fail(std::string(kBezier) + "중간 정보의 키가 없습니다.", doneCallback);
    }
    if (endKey.empty()) {
        return Fail(std::string(kBezier) + "끝 정보의 키가 없습니다.", doneCallback);
    }
    if (curveKey.empty()) {
        return Fail(std::string(kBezier) + "커브 정보의 키가 없습니다.", doneCallback);
    }
    const Transform* middle = GetTransform(middleKey);
    if (middle == nullptr) {
        return Fail(std::string(kBezier) + "중간 정보를 찾을 수 없습니다. key: " + middleKey, doneCallback);
    }
    const Transform* end = GetTransform(endKey);
    if (end == nullptr) {
        return Fail(std::string(kBezier) + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
    }
    const CurveInfo* curve = GetCurve(curveKey);
    if (curve == nullptr) {
        return Fail(std::string(kBezier) + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
    }
    // The nine draws in order: start, middle, end, each x, y, z; the start has no range of its own.
    const Vector3 startPoint = target->position() + Jitter(Vector3::zero());
    // With the marker at (5, 1, 5) and a range of (2, 0, 4), the point falls in x 4 to 6, y
    // exactly 1 and z 3 to 7.
    const Vector3 middlePoint = middle->position() + Jitter(middleRange);
    const Vector3 endPoint = end->position() + Jitter(endRange);
    return StartCoroutine(Co_ChangePositionBezier(target, duration, updateOption, startPoint, middlePoint,
                                                  endPoint, curve->Curve, std::move(doneCallback)));
}

void SimpleTransformer2::Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
    // A count of 0 has to leave here because Co_Shake divides the duration by it. This exit is
    // silent, unlike the one for a bad ratio.
    if (shakingCount == 0 || !target) {
        return;
    }
    // Each leg scales the radius by the ratio: 0 or less would flip it or divide by zero.
    if (!(rangeRatio > 0.0f)) {
        // The test is written as a negation so that NaN, which fails every comparison, ends up
        // here too.
        platform::Log::Error("[SimpleTransformer2.Shake] 범위 비율은 0보다 커야 합니다. rangeRatio: " +
                             std::to_string(rangeRatio));
        return;
    }
    StartCoroutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

// Gives the starting radius for a growing shake, which divides by the ratio after each leg. With
// range 1, ratio 0.5 and count 3 it returns 0.125; the three offset legs then use 0.125, 0.25 and
// 0.5, and the radius reaches 1 on the leg that returns to the origin.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    if (count <= 0) {
        return range;
    }
    return range * static_cast<float>(std::pow(static_cast<double>(ratio), count));
}

// The three weights add up to 1. At delta 0.5 they are 0.25, 0.5 and 0.25, so with start and end
// at height 0 and the middle at 4 the path peaks at 2: the middle point attracts the path without
// lying on it. Delta is not clamped, so a value outside 0..1 runs past the ends.
Vector3 SimpleTransformer2::LerpBezier(Vector3 start, Vector3 middle, Vector3 end, float delta) {
    const float rest = 1.0f - delta;
    return start * (rest * rest) + middle * (2.0f * rest * delta) + end * (delta * delta);
}

void SimpleTransformer2::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_infos", _infos);
    visitor.Field("_curves", _curves);
}

// Calls InitSet so that the getters work at any time. An empty key is refused before the search,
// so a marker whose key was left empty cannot be found.
SimpleTransformInfo* SimpleTransformer2::FindInfo(const std::string& key) {
    InitSet();
    if (key.empty()) {
        return nullptr;
    }
    const auto found = _infoSet.find(key);
    return found != _infoSet.end() ? found->second.Get() : nullptr;
}

// The start pose is captured once, which matters because begin may be the target itself: read
// again each frame, it would compound the steps already taken. The end marker is read on every
// frame, so a moving marker is followed.
platform::Routine SimpleTransformer2::Co_Change(Ref<Transform> target, int option, float duration,
                                                Ref<Transform> begin, Ref<Transform> end,
                                                platform::AnimationCurve curve, DoneCallback doneCallback,
                                                bool isClamped) {
    const Vector3 beginPosition = begin->position();
    const Quaternion beginRotation = begin->rotation();
    const Vector3 beginScale = begin->localScale();
    float timer = 0.0f;
    while (timer < duration) {
        // A target or end marker destroyed meanwhile ends the move where it stands.
        if (!target || !end) {
            co_return;
        }
        const float a = curve.Evaluate(timer / duration);
        // For a curve value of 1.2, a clamped move holds at the end marker while an unclamped one
        // goes 20% beyond it. Rotation below takes the raw value because Quaternion::Lerp does its
        // own clamping.
        const float t = isClamped ? static_cast<float>(MathUtil::Clamp01(a)) : a;
        if (Has(option, EOption::Position)) {
            target->set_position(Vector3::LerpUnclamped(beginPosition, end->position(), t));
        }
        if (Has(option, EOption::Rotation)) {
            target->set_rotation(isClamped ? Quaternion::Lerp(beginRotation, end->rotation(), a)
                                           : Quaternion::LerpUnclamped(beginRotation, end->rotation(), a));
        }
        if (Has(option, EOption::Scale)) {
            target->set_localScale(Vector3::LerpUnclamped(beginScale, end->localScale(), t));
        }
        co_await platform::NextFrame{};
        timer += platform::Time::deltaTime();
    }
    // The loop can end right after a wait in which either object went away, so both are tested
    // again before the last write. Leaving here skips the done callback.
    if (!target || !end) {
        co_return;
    }
    // Puts the target exactly on the marker, also when the duration was 0 or the curve ends at a
    // value other than 1.
    if (Has(option, EOption::Position)) {
        target->set_position(end->position());
    }
    if (Has(option, EOption::Rotation)) {
        target->set_rotation(end->rotation());
    }
    if (Has(option, EOption::Scale)) {
        target->set_localScale(end->localScale());
    }
    // Comes last, so the callback finds the target in its final pose.
    if (doneCallback) {
        doneCallback();
    }
}

// Holds the points by value and needs only the target to stay alive. If it goes away the move ends
// without calling the done callback.
platform::Routine SimpleTransformer2::Co_ChangePositionBezier(Ref<Transform> target, float duration,
                                                              EUpdateOption updateOption, Vector3 start,
                                                              Vector3 middle, Vector3 end,
                                                              platform::AnimationCurve curve,
                                                              DoneCallback doneCallback) {
    float timer = 0.0f;
    while (timer < duration) {
        if (!target) {
            co_return;
        }
        target->set_position(LerpBezier(start, middle, end, curve.Evaluate(timer / duration)));
        // The wait and the time step are chosen as a pair: adding the frame delta after a
        // fixed-step wait, or the reverse, would make the move run at the wrong speed.
        if (updateOption == EUpdateOption::FixedUpdate) {
            co_await WFFU;
            timer += platform::Time::fixedDeltaTime();
        } else {
            co_await platform::NextFrame{};
            timer += platform::Time::deltaTime();
        }
    }
    if (!target) {
        co_return;
    }
    // Ends on the exact point whatever the curve's last value was; a duration of 0 or less comes
    // straight here.
    target->set_position(end);
    if (doneCallback) {
        doneCallback();
    }
}

// Runs shakingCount offset legs and then one more back to the origin. With duration 1 and count 4
// the interval is 0.25, giving five legs of about a quarter second each. A negative count runs no
// leg at all.
platform::Routine SimpleTransformer2::Co_Shake(Ref<Transform> target, float duration, int shakingCount,
                                               float maxRange, float rangeRatio, bool toSmall) {
    const float interval = duration / static_cast<float>(shakingCount);
    float radius = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    const Vector3 origin = target->position();
    for (int leg = 0; leg <= shakingCount; ++leg) {
        // Starts from where the target really is, because the previous leg stopped up to a frame
        // short of its end; starting from the planned end would show as a small jump.
        const Vector3 legStart = target->position();
        // Offsets are taken from the fixed origin and not from the last point, so the shake cannot
        // wander further out than the current radius.
        const Vector3 legEnd = leg == shakingCount ? origin : origin + RandomHorizontal() * radius;
        float timer = 0.0f;
        while (timer < interval) {
            target->set_position(Vector3::Lerp(legStart, legEnd, timer / interval));
            co_await platform::NextFrame{};
            timer += platform::Time::deltaTime();
            // Tested straight after the wait, the one place in the loop where the target can
            // disappear between uses; the code above and after the loop relies on it.
            if (!target) {
                co_return;
            }
        }
        // Shrinking from 1 with ratio 0.5 gives 1, 0.5, 0.25; growing divides instead and climbs
        // back up from the small start radius.
        radius = toSmall ? radius * rangeRatio : radius / rangeRatio;
    }
    // The last leg stops up to a frame short of the origin; shakes repeated on one object would drift.
    target->set_position(origin);
}

// Runs the callback even though nothing moved, so a caller that chains steps on it goes on. It
// fires before the request returns, and the empty handle is the sign of failure.
platform::RoutineHandle SimpleTransformer2::Fail(const std::string& message,
                                                 const DoneCallback& doneCallback) {
    platform::Log::Error(message);
    if (doneCallback) {
        doneCallback();
    }
    return {};
}

}  // namespace Orrivane::Util::SimpleTF
