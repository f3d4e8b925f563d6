#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

// The pop-in effect of a HUD button.
class ButtonProduction : public platform::Behaviour {
public:
    // The transform that pops in.
    platform::Ref<platform::Transform> _productionTrf;

    // Scales the transform from 0 to 1 in 1 s with an elastic ease.
    void ActiveProduction();
    // A hook the upgrade popup's button calls; it does nothing.
    void OnClickProduction() {}
    platform::Transform* ProductionTrf() const { return _productionTrf.Get(); }

    void Serialize(platform::FieldVisitor& visitor) override;
};
