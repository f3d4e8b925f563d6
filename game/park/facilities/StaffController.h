#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

// Where a facility's staff member stands, and the service gauge above its counter.
class StaffController : public platform::Behaviour {
public:
    // The staff member's offset from the building, and the point it faces, as an offset.
    platform::Vector3 _staffPos;
    platform::Vector3 _staffLookAtPos;
    // The building on the same object.
    platform::Ref<TALMERIX::Component::GameObjects::Buildings::Building> building;
    // The gauge's canvas; optional.
    platform::Ref<platform::GameObject> staffCanvas;
    // A small office placed at the staff member; optional.
    platform::Ref<platform::GameObject> miniOffice;
    // The gauge's fill, and the counter's icon.
    platform::Ref<platform::Image> _gaugeImage;
    platform::Ref<platform::Image> _iconImage;

    void Start() override;
    // Shows the gauge filled to `data` over the service time.
    void UpdateGauge(float data);
    // Empties and hides the gauge.
    void ResetGauge();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
