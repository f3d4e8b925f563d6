#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/movers/SimpleTransformInfo.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util::SimpleTF {

// Moves any target it is handed between named pose markers along named curves: several channels in one
// move (world position, world rotation, local scale), from the target's own pose or from a named one,
// along a quadratic Bezier path through a middle marker with optional jitter, or in a horizontal shake.
// Each move answers its routine handle and keeps no slot, so two moves on one target both write every
// step. The markers and curves are looked up by key in maps built once. A failed request logs one error and
// still runs its done callback before it answers.
class SimpleTransformer2 : public platform::Behaviour {
public:
    // The channels a move drives (flags).
    enum class EOption : int { Position = 1, Rotation = 2, Scale = 4 };
    // How often a Bezier move steps.
    enum class EUpdateOption : int { Update = 0, FixedUpdate = 1 };
    using DoneCallback = std::function<void()>;

    // A named motion profile.
    struct CurveInfo {
        std::string Key;
        platform::AnimationCurve Curve;

        void Serialize(platform::FieldVisitor& visitor);
    };

    // The one wait for the next physics step that every physics-stepped move shares.
    static inline const platform::WaitForFixedUpdate WFFU{};

    // The pose markers and curves, as the scene gives them.
    std::vector<platform::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    // The lookup maps, by the key text; a later entry with the same key wins.
    bool _initedSet = false;
    std::unordered_map<std::string, platform::Ref<SimpleTransformInfo>> _infoSet;
    std::unordered_map<std::string, CurveInfo> _curveSet;

    // Builds the maps once.
    void InitSet();
    void Start() override;

    // The marker's transform, or nullptr; its world position, world rotation in Euler degrees or local
    // scale, or the zero vector.
    platform::Transform* GetTransform(const std::string& key);
    platform::Vector3 GetPosition(const std::string& key);
    platform::Vector3 GetRotation(const std::string& key);
    platform::Vector3 GetScale(const std::string& key);
    // The curve, or nullptr.
    const CurveInfo* GetCurve(const std::string& key);

    // Copies the marker's channels chosen by `option` onto the target.
    void ChangeImmediate(platform::Ref<platform::Transform> target, EOption option,
                         const std::string& endKey);
    // Moves the chosen channels from the target's pose (or the marker `beginKey`) to the marker `endKey`,
    // following the end marker while it moves; the curve's value is clamped to 0..1 when isClamped.
    platform::RoutineHandle Change(platform::Ref<platform::Transform> target, EOption option, float duration,
                                   const std::string& endKey, const std::string& curveKey,
                                   DoneCallback doneCallback = {}, bool isClamped = true);
    platform::RoutineHandle Change(platform::Ref<platform::Transform> target, EOption option, float duration,
                                   const std::string& beginKey, const std::string& endKey,
                                   const std::string& curveKey, DoneCallback doneCallback = {},
                                   bool isClamped = true);
    // Flies the target's world position along the Bezier through `middleKey` to `endKey`; the three
    // points are fixed at the start, each shifted per axis by a random amount within half its range.
    platform::RoutineHandle ChangePositionBezier(platform::Ref<platform::Transform> target,
                                                 EUpdateOption updateOption, float duration,
                                                 const std::string& middleKey, const std::string& endKey,
                                                 const std::string& curveKey, DoneCallback doneCallback = {});
    platform::RoutineHandle ChangeRangePositionBezier(
        platform::Ref<platform::Transform> target, EUpdateOption updateOption, float duration,
        const std::string& middleKey, platform::Vector3 middleRange, const std::string& endKey,
        platform::Vector3 endRange, const std::string& curveKey, DoneCallback doneCallback = {});
    // Shakes the target on the horizontal plane: shakingCount legs of duration / shakingCount seconds to
    // random points around where it stood, the radius shrinking (toSmall) or growing by rangeRatio, then
    // one leg back, ending exactly where it began.
    void Shake(platform::Ref<platform::Transform> target, float duration, int shakingCount, float maxRange,
               float rangeRatio, bool toSmall);

    // range * ratio^count; the range itself for a count of 0 or less.
    static float CalcShakeToLargeRange(float range, float ratio, int count);
    // The point of the quadratic Bezier at delta (not clamped).
    static platform::Vector3 LerpBezier(platform::Vector3 start, platform::Vector3 middle,
                                        platform::Vector3 end, float delta);

    // Lists "_infos" and "_curves".
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The marker of `key`, or nullptr.
    SimpleTransformInfo* FindInfo(const std::string& key);
    // Both Change forms; a null beginKey starts from the target's own pose.
    platform::RoutineHandle ChangeFrom(platform::Ref<platform::Transform> target, EOption option,
                                       float duration, const std::string* beginKey, const std::string& endKey,
                                       const std::string& curveKey, DoneCallback doneCallback,
                                       bool isClamped);
    // The move of the channels in `option` (at least one of the three bits).
    platform::Routine Co_Change(platform::Ref<platform::Transform> target, int option, float duration,
                                platform::Ref<platform::Transform> begin,
                                platform::Ref<platform::Transform> end, platform::AnimationCurve curve,
                                DoneCallback doneCallback, bool isClamped);
    platform::Routine Co_ChangePositionBezier(platform::Ref<platform::Transform> target, float duration,
                                              EUpdateOption updateOption, platform::Vector3 start,
                                              platform::Vector3 middle, platform::Vector3 end,
                                              platform::AnimationCurve curve, DoneCallback doneCallback);
    platform::Routine Co_Shake(platform::Ref<platform::Transform> target, float duration, int shakingCount,
                               float maxRange, float rangeRatio, bool toSmall);
    // A failed request: the error, then the callback.
    static platform::RoutineHandle Fail(const std::string& message, const DoneCallback& doneCallback);
};

}  // namespace Orrivane::Util::SimpleTF
