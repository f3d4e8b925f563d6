#pragma once

#include "game/data/vocabulary/Enums.h"
#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// Arms the rewarded pickups' timers and the HUD's side panel once the stage's facilities for each are
// built.
class RVStartEventSubscriber : public EventRegister {
public:
    // The facility whose opening arms the money pickup, and the ride pickup's, on the selected stage.
    static FacilityKeys MoneyFacility(Enums::Stage stage);
    static FacilityKeys SpeedFacility(Enums::Stage stage);

protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
