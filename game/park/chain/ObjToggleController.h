#pragma once

#include <string>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Azurel {

// An object shown, or hidden, once a pad is paid; at a reload it takes that state at once when the pad's
// work is already done.
class ObjToggleController : public platform::Behaviour {
public:
    // The pad it follows: a facility's (`None` counts as `_Unlock`) or an area's.
    FacilityKeys FacilityKey = FacilityKeys::TicketOffice;
    TriggerType type = TriggerType::_Unlock;
    // The object's state once the pad is paid.
    bool OffOn = false;

    // Takes the paid state now, or listens to the pad.
    void Start() override;
    // The pad was paid.
    void ObjToggleControll(const std::string& str);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Azurel
