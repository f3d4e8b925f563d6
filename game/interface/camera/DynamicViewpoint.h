#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

// The view points of one facility: one per model variant at building level 0, 1 and 2, where the camera
// waits while the facility is upgraded.
class DynamicViewpoint : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Transform>> Lv0_ViewPoint;
    std::vector<platform::Ref<platform::Transform>> Lv1_ViewPoint;
    std::vector<platform::Ref<platform::Transform>> Lv2_ViewPoint;

    // Parks the camera at the view point of variant `index` at `level` and hands it back; a level or
    // variant without a view point is logged and still queues the wait, with no target.
    void DynamicViewPointChange(int level, int index, platform::Ref<platform::Transform>& viewPoint);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Transform* ViewPoint(int level, int index) const;
};

}  // namespace TALMERIX
