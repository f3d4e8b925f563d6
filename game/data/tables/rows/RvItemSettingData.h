#pragma once

#include <string>

#include "game/data/language/Language.h"
#include "game/data/vocabulary/MainPlaceRvList.h"
#include "game/data/vocabulary/RVItemType.h"

namespace TALMERIX::DB {

// One rewarded-video reward: its timings and amounts.
struct RvItemSettingData {
    // The name the reward is looked up by.
    std::string nameKey;
    // What kind of pickup it is.
    RVItemType rvType = RVItemType::None;
    // Sprite key of the icon.
    std::string icon;
    // The popup title in each language.
    LocalizedText uiTitle;
    // Seconds before the first showing.
    int InitDelay = 0;
    // Seconds before an unused pickup comes again.
    int IdleRespawnTime = 0;
    // Seconds the reward lasts.
    int Duration = 0;
    // Seconds before a used pickup comes again.
    int PostUseRespawnTime = 0;
    // Speed factor of a ride reward.
    float Speedmultiplier = 0;
    // Money share of a money reward.
    float GetMoneyPercent = 0;
    // Candy share of a candy reward.
    float GetCandyPercent = 0;
    // Seconds a chore brings the next showing forward.
    float SpecialChance = 0;
    // Seconds a shown pickup waits.
    float RVCountDown = 0;
    // No column holds it; stays None.
    MainPlaceRvList mainPlaceKey = MainPlaceRvList::None;
};

}  // namespace TALMERIX::DB
