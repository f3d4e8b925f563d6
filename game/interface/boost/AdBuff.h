#pragma once

#include "game/data/vocabulary/MainPlaceRvList.h"
#include "game/data/vocabulary/Singleton.h"

// The main-plaza boost of a stage scene: while it pays, income is multiplied by `BuffAmount`.
class AdBuff : public TALMERIX::Singleton<AdBuff> {
public:
    // The boost's phase.
    MainPlaceRvList RvList = MainPlaceRvList::None;
    // The income multiplier while it pays.
    int BuffAmount = 1;

    // The multiplier income takes now: `BuffAmount` while paying, else 1; 1 in a scene without a boost.
    static int IncomeFactor();
};
