#pragma once

#include <string>

#include "game/park/unlocks/EventRegister.h"
#include "platform/core/routines/Routine.h"

namespace TALMERIX {

// In the first stage, until the player took it once, a free kick-scooter ride is offered 11 s after the
// second roller coaster opens.
class FreeRVEventSubscriber : public EventRegister {
public:
    FacilityKeys key = FacilityKeys::Roller02;
    Azurel::TriggerType type = Azurel::TriggerType::_Unlock;

    // The preference that marks the free ride as taken.
    static constexpr const char* kTakenKey = "FreeRV";
    static constexpr float kOfferDelay = 11.0f;

    // Opens the free-ride popup; its confirmation puts the avatar on the kick scooter.
    static void OpenOffer();

protected:
    void SubscribeProcess() override;

private:
    static platform::Routine OfferLater();
    static void Take(const std::string& buffName);
};

}  // namespace TALMERIX
