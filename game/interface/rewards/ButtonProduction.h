#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

// The pop-in of a HUD button when it shows.
class ButtonProduction : public platform::Behaviour {
public:
    // The transform that pops in.
    platform::Ref<platform::Transform> _productionTrf;

    // Scales `_productionTrf` from nothing to full size over 1 s, overshooting like a spring.
    void ActiveProduction();
    // The click hook; the button has no click effect.
    void OnClickProduction() {}

    void Serialize(platform::FieldVisitor& visitor) override;
};
