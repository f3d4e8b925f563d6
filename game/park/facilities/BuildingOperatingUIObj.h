#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {

// The running-time bar's parts as the scene holds them.
class BuildingOperatingUIObj : public platform::Behaviour {
public:
    // The bar's frame, and its fill.
    platform::Ref<platform::GameObject> HorizontalFrameObj;
    platform::Ref<platform::Image> HorizontalFillImage;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
