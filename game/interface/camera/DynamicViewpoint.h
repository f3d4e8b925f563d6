#pragma once

#include <array>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX {

// The camera's view points of a facility per level and model variant.
class DynamicViewpoint : public platform::Behaviour {
public:
    // View points of levels 0, 1 and 2, one per variant.
    std::vector<platform::Ref<platform::Transform>> level0;
    std::vector<platform::Ref<platform::Transform>> level1;
    std::vector<platform::Ref<platform::Transform>> level2;

    // Replaces `buildingViewPoint` with the view point of `level` and variant `index` (none, logged, for
    // a level or variant it does not hold) and parks the camera there.
    void DynamicViewPointChange(int level, int index, platform::Ref<platform::Transform>& buildingViewPoint);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
