#pragma once

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// Visitors start arriving once the ticket office is built: at once in a park that has it, else when its
// unlock pad is paid.
class VisitorSpawnEventSubscriber : public EventRegister {
public:
    // The facility whose building lets visitors in, and its pad.
    FacilityKeys facilityKey = FacilityKeys::TicketOffice;
    Azurel::TriggerType triggerType = Azurel::TriggerType::_Unlock;

protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
