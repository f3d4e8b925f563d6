#pragma once

#include "game/data/vocabulary/Enums.h"
#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// In the first stage, hiring the first repair worker asks the player for a store review a little later.
class ReviewEventSubscriber : public EventRegister {
public:
    // The worker whose hire pad the prompt follows.
    Enums::WorkType workType = Enums::WorkType::Repair;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    Azurel::TriggerType triggerType = Azurel::TriggerType::Worker_Unlock;

protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
