#pragma once

#include "game/data/vocabulary/MainPlaceRvList.h"
#include "game/data/vocabulary/Singleton.h"

namespace TALMERIX {

// The phase of the main plaza's income boost; the park multiplies income by `BuffAmount` while it runs.
class AdBuff : public Singleton<AdBuff> {
public:
    // The boost's phase.
    MainPlaceRvList RvList = MainPlaceRvList::None;
    // The income multiplier; 1 outside the boost.
    int BuffAmount = 1;
    // True from the boost's start to the end of its cool-down.
    bool IsBuffActive = false;

    // The boost starts: the multiplier is the "MainPlace" reward's money share, truncated.
    void ApplyUpgradeIncome();
    // The boost ends and its cool-down begins.
    void EndBuff();
    // The cool-down ends; the offer may come again.
    void EndCoolDown();
    // No boost, as at a stage start.
    void InitBuff();
    // The multiplier income takes now: `BuffAmount` while paying, else 1; 1 in a scene without a boost.
    static int IncomeFactor();
};

}  // namespace TALMERIX
