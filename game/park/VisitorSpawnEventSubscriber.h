#pragma once

#include "game/data/vocabulary/FacilityKeys.h"

namespace TALMERIX {

// Starts the arrival of visitors once the ticket office is built.
class VisitorSpawnEventSubscriber {
public:
    // The facility whose building lets visitors in.
    FacilityKeys facilityKey = FacilityKeys::TicketOffice;

    // At scene start: spawning starts now when the ticket office is built.
    void SubscribeProcess() const;
};

}  // namespace TALMERIX
