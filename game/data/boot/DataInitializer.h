#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/saves/BuildingData.h"
#include "game/data/saves/TutorialData.h"
#include "game/data/saves/User.h"
#include "game/data/saves/WorkerData.h"
#include "game/data/vocabulary/FacilityKeys.h"

namespace TALMERIX::DB {

// The records of a new player and of new slots. The table values they start from are passed in by the
// caller, which holds the game tables.
class DataInitializer {
public:
    // A new player: Stage1's first-level reward money and star points, one skin entry per skin-table
    // number (in number order), zero upgrades, this version; written as "User". Its star entries are
    // still empty. The start of its selected stage is reported to analytics.
    static User InitUserData(float firstRewardMoney, int firstMaxStarPoint,
                             const std::vector<std::string>& skinNums);
    // Appends one skin entry per skin number to the player's list.
    static void SkinListInit(User& user, const std::vector<std::string>& skinNums);
    // The skin entry at position `i`: only the first skin is owned from the start.
    static User::UserSkinData SkinDataInit(int i, const std::string& keyCode);
    // Sets the furthest stage from the old global star level: each stage in turn whose maximum level
    // (nullopt without a stage setting) the level reaches counts as finished, up to the first that is not.
    static void ProgressInit(User& user, const std::vector<std::optional<int>>& stageMaxLevels);
    // A new facility record: locked, except the plaza, which starts built.
    static BuildingData InitBuildingData(FacilityKeys key);
    // A new worker record.
    static WorkerData InitWorkerData();
    // A new tutorial record, written as "Tutorial".
    static TutorialData InitTutorialData();
    // Zero levels for the four upgrades; the player record is written as "User".
    static void InitUpgradeData(User& user);

private:
    static void ZeroUpgrades(User& user);
};

}  // namespace TALMERIX::DB
