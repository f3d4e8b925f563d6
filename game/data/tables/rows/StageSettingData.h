#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "game/data/tables/rows/FacilityInfo.h"
#include "game/data/tables/rows/LevelSetting.h"
#include "game/data/tables/rows/TriggerInfoData.h"
#include "game/data/tables/rows/TutorialInfoData.h"
#include "game/data/tables/rows/VisitorSkinData.h"
#include "game/data/tables/rows/WorkerSettingData.h"
#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TutorialOrder.h"

namespace TALMERIX::DB {

// Everything the tables say about one stage.
struct StageSettingData {
    // How many star levels the stage has.
    int MaxLevel = 0;
    // Per-stage tutorial settings; no table fills them.
    std::map<TutorialOrder, TutorialInfoData> TutorialData;
    // Level number to its setting.
    std::map<int, LevelSetting> LevelInfo;
    // Area to the star points that let its pad appear.
    std::map<Area, int> AreaInfo;
    // Worker slot to its prerequisites, in the order the trigger table first names each slot.
    nlohmann::ordered_map<std::pair<Enums::WorkType, Enums::WorkCount>, WorkerSettingData> WorkerInfo;
    // Pad key to its row, in table order (the chain is configured in that order).
    std::vector<std::pair<std::string, TriggerInfoData>> TriggerInfo;
    // Facility to its income and upkeep, in table row order (a new stage record lists its facilities so).
    nlohmann::ordered_map<FacilityKeys, ::TALMERIX::DB::FacilityInfo> FacilityInfo;
    // Looks of ordinary visitors.
    std::vector<VisitorSkinData> VisitorNormalSkinData;
    // Looks of VIP visitors.
    std::vector<VisitorSkinData> VisitorVipSkinData;

    // The row of pad `key`; nullptr when the stage has none.
    const TriggerInfoData* FindTrigger(std::string_view key) const {
        for (const auto& [triggerKey, info] : TriggerInfo) {
            if (triggerKey == key) {
                return &info;
            }
        }
        return nullptr;
    }
};

}  // namespace TALMERIX::DB
