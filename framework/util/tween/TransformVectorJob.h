#pragma once

#include "framework/util/tween/ITweenJob.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util {

// The vector channels of a transform that a tween drives.
enum class VectorChannel { WorldPosition, LocalPosition, LocalScale };

// Drives one vector channel of a transform from start to end, component by component, unclamped. The gap
// is taken once, when the job is made.
template <VectorChannel Channel>
struct TransformVectorJob final : ITweenJob {
    platform::Ref<platform::Transform> to;
    platform::Vector3 start;
    platform::Vector3 end;
    platform::Vector3 gap;

    TransformVectorJob(platform::Transform& target, platform::Vector3 from, platform::Vector3 until)
        : to(&target), start(from), end(until), gap(until - from) {}

    // The channel's value on `target` now.
    static platform::Vector3 Read(const platform::Transform& target) {
        if constexpr (Channel == VectorChannel::WorldPosition) {
            return target.position();
        } else if constexpr (Channel == VectorChannel::LocalPosition) {
            return target.localPosition();
        } else {
            return target.localScale();
        }
    }

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { Write(start + gap * ratio); }
    void SetStart() override { Write(start); }
    void SetEnd() override { Write(end); }

private:
    void Write(const platform::Vector3& value) {
        platform::Transform* target = to.Get();
        if constexpr (Channel == VectorChannel::WorldPosition) {
            target->set_position(value);
        } else if constexpr (Channel == VectorChannel::LocalPosition) {
            target->set_localPosition(value);
        } else {
            target->set_localScale(value);
        }
    }
};

using WorldPositionJob = TransformVectorJob<VectorChannel::WorldPosition>;
using LocalPositionJob = TransformVectorJob<VectorChannel::LocalPosition>;
using ScaleJob = TransformVectorJob<VectorChannel::LocalScale>;

}  // namespace Orrivane::Util
