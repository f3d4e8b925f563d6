#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/events/IDragHandler.h"

namespace TALMERIX::UI {

// The skin shop preview's drag area: a horizontal drag turns the previewed model about the world's
// vertical axis.
class UIShopTouchCam : public platform::Behaviour, public platform::IDragHandler {
public:
    // The previewed model; set by the shop.
    platform::Ref<platform::Transform> rotateModel;
    // Degrees per unit of drag and second.
    float rotateSpeed = 50.0f;

    void OnDrag(platform::PointerEventData& eventData) override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::UI
