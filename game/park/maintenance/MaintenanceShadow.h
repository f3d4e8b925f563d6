#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/tween/Tween.h"

namespace TALMERIX::Maintenance {

// The repair pad's ground shadow, which swells while the avatar stands on the pad.
class MaintenanceShadow : public platform::Behaviour {
public:
    // The transform to scale.
    platform::Ref<platform::Transform> shadow;
    // The running scale tween.
    platform::Tween scaleTween;
    // The shadow's resting and swollen scales.
    platform::Vector3 minScale;
    platform::Vector3 maxScale;

    // Records the resting scale and the swollen one.
    void Init();
    // Swells from the resting scale.
    void Swell();
    // Shrinks back from the swollen scale.
    void Shrink();
    // Back to the resting scale at once.
    void ResetScale();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void ScaleBetween(platform::Vector3 from, platform::Vector3 to);
};

}  // namespace TALMERIX::Maintenance
