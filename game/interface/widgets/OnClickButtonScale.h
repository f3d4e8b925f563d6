#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"

namespace TALMERIX::Component::UI {

// Shrinks a button a little while the pointer is over it.
class OnClickButtonScale : public platform::Behaviour,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler {
public:
    // Its own transform, taken when it starts.
    platform::Ref<platform::Transform> _transform;
    // The scale while the pointer is over it.
    platform::Vector3 onClickScale{0.95f, 0.95f, 0.95f};

    void Start() override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
