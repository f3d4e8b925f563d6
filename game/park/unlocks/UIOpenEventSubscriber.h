#pragma once

#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// The header's map, shop and upgrade buttons come on at their point of the stage's chain; the banner and
// the idle-interstitial schedule start with the stage, its first interstitial once the first stage's rail
// ride opens.
class UIOpenEventSubscriber : public EventRegister {
public:
    // The template of the schedule's reward popup.
    static constexpr const char* kPopupView = "DISWPJubiloraView";
    // Seconds of game time from the step to the first idle interstitial.
    static constexpr float kFirstInterstitialDelay = 15.0f;

protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
