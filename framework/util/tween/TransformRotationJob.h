#pragma once

#include "framework/util/tween/ITweenJob.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util {

// Which rotation of a transform a tween drives.
enum class RotationSpace { World, Local };

// Turns a transform from start by Euler angles growing with the ratio, in the rotation's own frame
// (start * Euler(gap * ratio)); the ends snap to the exact rotations. The gap is the plain difference of
// the angles, so a turn from 350 to 10 degrees goes the long way, and 0 to 720 turns twice.
template <RotationSpace Space>
struct TransformRotationJob final : ITweenJob {
    platform::Ref<platform::Transform> to;
    platform::Quaternion start;
    platform::Quaternion end;
    platform::Vector3 gap;

    // From rotations: the gap is the difference of their Euler angles (each in 0..360).
    TransformRotationJob(platform::Transform& target, platform::Quaternion from, platform::Quaternion until)
        : to(&target), start(from), end(until), gap(until.eulerAngles() - from.eulerAngles()) {}
    // From Euler angles in degrees, taken as they are.
    TransformRotationJob(platform::Transform& target, platform::Vector3 from, platform::Vector3 until)
        : to(&target),
          start(platform::Quaternion::Euler(from)),
          end(platform::Quaternion::Euler(until)),
          gap(until - from) {}

    // The rotation on `target` now.
    static platform::Quaternion Read(const platform::Transform& target) {
        if constexpr (Space == RotationSpace::World) {
            return target.rotation();
        } else {
            return target.localRotation();
        }
    }

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { Write(start * platform::Quaternion::Euler(gap * ratio)); }
    void SetStart() override { Write(start); }
    void SetEnd() override { Write(end); }

private:
    void Write(const platform::Quaternion& value) {
        if constexpr (Space == RotationSpace::World) {
            to->set_rotation(value);
        } else {
            to->set_localRotation(value);
        }
    }
};

using WorldRotationJob = TransformRotationJob<RotationSpace::World>;
using LocalRotationJob = TransformRotationJob<RotationSpace::Local>;

}  // namespace Orrivane::Util
