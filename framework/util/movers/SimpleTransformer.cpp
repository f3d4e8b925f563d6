/*
 * Drives one target through five channel records, each of which bundles a coroutine slot with the
 * functions that read, write and blend one property. The public methods just choose a channel and
 * pass their own name for the log; Animate and Jump hold the shared logic. Both check the target
 * and the keys first and touch the slot only after that, so a rejected request leaves a running
 * move going. Animate then fills the slot with a Co_Change routine, while Jump empties it and
 * writes the value itself.
 */
#include "framework/util/movers/SimpleTransformer.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util::SimpleTF {

namespace {

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

// Channel stores a plain function pointer that takes its values by copy, so Lerp is wrapped to fit
// that exact type. Lerp limits t to 0..1: a curve value of 1.2 gives b.
Vector3 LerpVector(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
Quaternion LerpRotation(Quaternion a, Quaternion b, float t) {
    return Quaternion::Lerp(a, b, t);
}

}  // namespace

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// Channel.
const SimpleTransformer::Channel<Vector3> SimpleTransformer::kPosition{
    &SimpleTransformer::_coChangePosition, [](const Transform& t) { return t.position(); },
    [](Transform& t, const Vector3& v) { t.set_position(v); }, LerpVector};
// Uses the same slot as kPosition because both write the one position of the target; with separate
// slots a world move and a local move would overwrite each other every frame.
const SimpleTransformer::Channel<Vector3> SimpleTransformer::kLocalPosition{
    &SimpleTransformer::_coChangePosition, [](const Transform& t) { return t.localPosition(); },
    [](Transform& t, const Vector3& v) { t.set_localPosition(v); }, LerpVector};
const SimpleTransformer::Channel<Quaternion> SimpleTransformer::kRotation{
    &SimpleTransformer::_coChangeRotataion, [](const Transform& t) { return t.rotation(); },
    [](Transform& t, const Quaternion& q) { t.set_rotation(q); }, LerpRotation};
// Shares its slot with kRotation for the same reason as the two positions.
const SimpleTransformer::Channel<Quaternion> SimpleTransformer::kLocalRotation{
    &SimpleTransformer::_coChangeRotataion, [](const Transform& t) { return t.localRotation(); },
    [](Transform& t, const Quaternion& q) { t.set_localRotation(q); }, LerpRotation};
// Has a slot of its own, so scaling can run alongside a move and a turn.
const SimpleTransformer::Channel<Vector3> SimpleTransformer::kLocalScale{
    &SimpleTransformer::_coChangeScale, [](const Transform& t) { return t.localScale(); },
    [](Transform& t, const Vector3& v) { t.set_localScale(v); }, LerpVector};

void SimpleTransformer::CurveInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
    visitor.Field("Curve", Curve);
}

// The string is used in log messages only; the channel decides what is moved. The other animated
// methods follow the same pattern.
void SimpleTransformer::ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay,
                                       float duration) {
    Animate("ChangePosition", kPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey,
                                            float delay, float duration) {
    Animate("ChangeLocalPosition", kLocalPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay,
                                       float duration) {
    Animate("ChangeRotation", kRotation, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey,
                                            float delay, float duration) {
    Animate("ChangeLocalRotation", kLocalRotation, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay,
                                         float duration) {
    Animate("ChangeLocalScale", kLocalScale, infoKey, curveKey, delay, duration);
}

// Like its siblings below, takes a single key, since a jump needs neither curve nor times.
void SimpleTransformer::ChangePositionImmediate(const std::string& key) {
    Jump("ChangePositionImmediate", kPosition, key);
}

void SimpleTransformer::ChangeLocalPositionImmediate(const std::string& key) {
    Jump("ChangeLocalPositionImmediate", kLocalPosition, key);
}

void SimpleTransformer::ChangeRotationImmediate(const std::string& key) {
    Jump("ChangeRotationImmediate", kRotation, key);
}

void SimpleTransformer::ChangeLocalRotationImmediate(const std::string& key) {
    Jump("ChangeLocalRotationImmediate", kLocalRotation, key);
}

void SimpleTransformer::ChangeLocalScaleImmediate(const std::string& key) {
    Jump("ChangeLocalScaleImmediate", kLocalScale, key);
}

// Searches the list on each call, so changes to _infos count at once. Empty references are passed
// over before their key is read: with an empty slot followed by two markers named A, the first of
// those two is returned.
SimpleTransformInfo* SimpleTransformer::GetInfo(const std::string& key) const {
    const auto found = std::find_if(
        _infos.begin(), _infos.end(),
        [&](const platform::Ref<SimpleTransformInfo>& info) { return info && info->Key == key; });
    return found != _infos.end() ? found->Get() : nullptr;
}

// Points into _curves, so the result must not be kept across a change to that vector. Animate
// passes the curve on by value.
const SimpleTransformer::CurveInfo* SimpleTransformer::GetCurve(const std::string& key) const {
    const auto found = std::find_if(_curves.begin(), _curves.end(),
                                    [&](const CurveInfo& curve) { return curve.Key == key; });
    return found != _curves.end() ? &*found : nullptr;
}

void SimpleTransformer::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_target", _target);
    visitor.Field("_infos", _infos);
    visitor.Field("_curves", _curves);
}

// Looks up everything before stopping the old move. The start value is read at the call, before
// the delay: if other code shifts the target during the delay, the first step still sets out from
// the earlier value.
template <typename V>
void SimpleTransformer::Animate(const char* operation, const Channel<V>& channel, const std::string& infoKey,
                                const std::string& curveKey, float delay, float duration) {
    if (!HasTarget(operation)) {
        return;
    }
    SimpleTransformInfo* info = RequireInfo(operation, infoKey);
    if (info == nullptr) {
        return;
    }
    const CurveInfo* curve = GetCurve(curveKey);
    if (curve == nullptr) {
        LogError(operation, "해당 키의 커브를 찾을 수 없습니다. key: " + curveKey);
        return;
    }
    // The member pointer picks one of this object's handles. The finish callback keeps a reference
    // to it, so the routine relies on this object outliving it.
    platform::RoutineHandle& slot = this->*channel.slot;
    StopCoroutine(slot);
    // The target is written only while it lives; the marker's pose is taken now and not followed.
    const platform::Ref<Transform> target = _target;
    const auto write = channel.write;
    // If the target goes away, the write callback does nothing but the routine keeps counting, so
    // it still reaches the finish callback that empties the slot.
    slot = StartCoroutine(Co_Change<V>(
        channel.read(*_target), channel.read(info->transform()), curve->Curve, delay, duration, channel.lerp,
        [target, write](V value) {
            if (target) {
                write(*target, value);
            }
        },
        [&slot] { slot = {}; }));
}

template <typename V>
void SimpleTransformer::Jump(const char* operation, const Channel<V>& channel, const std::string& key) {
    if (!HasTarget(operation)) {
        return;
    }
    SimpleTransformInfo* info = RequireInfo(operation, key);
    if (info == nullptr) {
        return;
    }
    platform::RoutineHandle& slot = this->*channel.slot;
    // Without the stop, the channel's running move would overwrite the jump on its next frame. The
    // handle is emptied because no routine replaces the old one.
    StopCoroutine(slot);
    slot = {};
    channel.write(*_target, channel.read(info->transform()));
}

SimpleTransformInfo* SimpleTransformer::RequireInfo(const char* operation, const std::string& key) const {
    SimpleTransformInfo* info = GetInfo(key);
    if (info == nullptr) {
        LogError(operation, "해당 키의 정보를 찾을 수 없습니다. key: " + key);
    }
    return info;
}

// Asked on every request, not once, because the reference can become empty while this object lives
// on.
bool SimpleTransformer::HasTarget(const char* operation) const {
    if (!_target) {
        LogError(operation, "타겟이 지정되지 않았습니다.");
        return false;
    }
    return true;
}

// Puts the calling method into the prefix, as in "[SimpleTF.SimpleTransformer.ChangePosition] ".
void SimpleTransformer::LogError(const char* operation, const std::string& text) {
    platform::Log::Error(std::string("[SimpleTF.SimpleTransformer.") + operation + "] " + text);
}

}  // namespace Orrivane::Util::SimpleTF
