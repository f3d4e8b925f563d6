#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/util/movers/SimpleTransformInfo.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util::SimpleTF {

// Moves its one target between named pose markers along named curves, one channel at a time (world or
// local position, world or local rotation, local scale), or jumps there at once. Handlers and animation
// events of the scene call it. Each channel has one slot: a new request stops the move in it, and the new
// move starts from where the target stands. The curve's value is clamped to 0..1, so a curve that
// overshoots holds at the marker. Failed checks log one error and change nothing.
class SimpleTransformer : public platform::Behaviour {
public:
    // A named motion profile: normalised time 0..1 to the interpolation parameter.
    struct CurveInfo {
        std::string Key;
        platform::AnimationCurve Curve;

        void Serialize(platform::FieldVisitor& visitor);
    };

    // The object that is moved.
    platform::Ref<platform::Transform> _target;
    // The pose markers; the first with a key wins.
    std::vector<platform::Ref<SimpleTransformInfo>> _infos;
    // The curves; the first with a key wins.
    std::vector<CurveInfo> _curves;
    // The moves in flight: world and local position share one slot, as do the two rotations.
    platform::RoutineHandle _coChangePosition;
    platform::RoutineHandle _coChangeRotataion;
    platform::RoutineHandle _coChangeScale;

    // Animated moves to the marker `infoKey` along the curve `curveKey`, after `delay` seconds, lasting
    // `duration` seconds of scaled game time.
    void ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey, float delay,
                             float duration);
    void ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey, float delay,
                             float duration);
    void ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay,
                          float duration);
    // Jumps at once, stopping the channel's move.
    void ChangePositionImmediate(const std::string& key);
    void ChangeLocalPositionImmediate(const std::string& key);
    void ChangeRotationImmediate(const std::string& key);
    void ChangeLocalRotationImmediate(const std::string& key);
    void ChangeLocalScaleImmediate(const std::string& key);

    // The first marker or curve with the key, or nullptr.
    SimpleTransformInfo* GetInfo(const std::string& key) const;
    const CurveInfo* GetCurve(const std::string& key) const;

    // After `delay`, writes onLerp(begin, end, Curve(timer / duration)) each frame until the duration is
    // up, then `end` exactly, then onFinish (may be empty). Without onLerp or onChanged it ends at once.
    template <typename V>
    platform::Routine Co_Change(V begin, V end, platform::AnimationCurve curve, float delay, float duration,
                                std::function<V(V, V, float)> onLerp, std::function<void(V)> onChanged,
                                std::function<void()> onFinish);

    // Lists "_target", "_infos" and "_curves".
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // One channel: its slot, how its value is read and written, how it is interpolated.
    template <typename V>
    struct Channel {
        platform::RoutineHandle SimpleTransformer::*slot;
        V (*read)(const platform::Transform&);
        void (*write)(platform::Transform&, const V&);
        V (*lerp)(V, V, float);
    };
    static const Channel<platform::Vector3> kPosition;
    static const Channel<platform::Vector3> kLocalPosition;
    static const Channel<platform::Quaternion> kRotation;
    static const Channel<platform::Quaternion> kLocalRotation;
    static const Channel<platform::Vector3> kLocalScale;

    template <typename V>
    void Animate(const char* operation, const Channel<V>& channel, const std::string& infoKey,
                 const std::string& curveKey, float delay, float duration);
    template <typename V>
    void Jump(const char* operation, const Channel<V>& channel, const std::string& key);
    // The marker of `key`, else nullptr after logging what was missing.
    SimpleTransformInfo* RequireInfo(const char* operation, const std::string& key) const;
    bool HasTarget(const char* operation) const;
    static void LogError(const char* operation, const std::string& text);
};

template <typename V>
platform::Routine SimpleTransformer::Co_Change(V begin, V end, platform::AnimationCurve curve, float delay,
                                               float duration, std::function<V(V, V, float)> onLerp,
                                               std::function<void(V)> onChanged,
                                               std::function<void()> onFinish) {
    if (!onLerp || !onChanged) {
        co_return;
    }
    if (delay > 0.0f) {
        const double doneAt = platform::Time::timeAsDouble() + delay;
        while (platform::Time::timeAsDouble() < doneAt) {
            co_await platform::NextFrame{};
        }
    }
    float timer = 0.0f;
    while (timer < duration) {
        onChanged(onLerp(begin, end, curve.Evaluate(timer / duration)));
        co_await platform::NextFrame{};
        timer += platform::Time::deltaTime();
    }
    onChanged(end);
    if (onFinish) {
        onFinish();
    }
}

}  // namespace Orrivane::Util::SimpleTF
