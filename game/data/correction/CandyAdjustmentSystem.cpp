/*
 * Sums the level rewards a player has passed on every stage and adds them to the current candy.
 * Sync reads the star levels in the user record and the reward tables in GameInfo, so both must be
 * loaded first.
 */
#include "game/data/correction/CandyAdjustmentSystem.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"

namespace TALMERIX::Data::Correction {

namespace {

using DB::DataManager;

// A level without a row counts as 0.
int RewardCandyOf(const DB::StageSettingData& setting, int level) {
    const auto row = setting.LevelInfo.find(level);
    return row != setting.LevelInfo.end() ? row->second.RewardCandy : 0;
}

// The candy of levels 2 to the stage's reached level; level 1 is where every stage starts.
int ReachedCandy(Enums::Stage stage) {
    const DB::StageSettingData& setting = GameInfo::StageSettingInfo[stage];
    const auto star = DataManager::user.stageStarData.find(stage);
    const int reached = star != DataManager::user.stageStarData.end() ? star->second.StarLevel : 1;
    int sum = 0;
    // With a reached level of 5 and a MaxLevel of 4, levels 2, 3 and 4 are summed.
    for (int level = 2; level <= std::min(reached, setting.MaxLevel); ++level) {
        sum += RewardCandyOf(setting, level);
    }
    return sum;
}

}  // namespace

void CandyAdjustmentSystem::Sync() {
    int sum = 0;
    for (int s = 0; s < kStageCount; ++s) {
        sum += ReachedCandy(static_cast<Enums::Stage>(s));
    }
    const auto last = DataManager::user.stageStarData.find(Enums::Stage::Stage7);
    if (last != DataManager::user.stageStarData.end() && last->second.LevelMax) {
        const DB::StageSettingData& setting = GameInfo::StageSettingInfo[Enums::Stage::Stage7];
        sum -= RewardCandyOf(setting, static_cast<int>(setting.LevelInfo.size()));
    }
    // The sum is added, not assigned, so a second call would credit it again; CorrectCandy calls
    // this only at zero candy.
    DataManager::user.set_Candy(DataManager::user.Candy() + static_cast<float>(sum));
}

}  // namespace TALMERIX::Data::Correction
