/*
 * Builds the starting records for players, facilities, workers and the tutorial, and fills gaps in
 * older player records. InitUserData, InitTutorialData and InitUpgradeData also write what they
 * build; the other methods only change or return memory, and saving is left to the caller.
 */
#include "game/data/boot/DataInitializer.h"

#include <algorithm>

#include "framework/analytics/AnalyticsHelper.h"
#include "game/data/saves/LocalDatabase.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::DB {

User DataInitializer::InitUserData(float firstRewardMoney, int firstMaxStarPoint,
                                   const std::vector<std::string>& skinNums) {
    User user;
    user.MaxStarPoint = firstMaxStarPoint;
    user.StarPoint = 0;
    user.StarLevel = 1;
    user.Version = platform::Application::version();
    // The analytics stage numbers count from 1: Stage1 is stage 1.
    Orrivane::LaunchOps::Analytics::AnalyticsHelper::StartStage(static_cast<int>(user.SelectedStage) + 1);
    SkinListInit(user, skinNums);
    user.set_StageMoney(firstRewardMoney);
    user.set_PassTicket(0.0f);
    user.set_Candy(0.0f);
    ZeroUpgrades(user);
    // This write happens before the caller adds the star entries, so the caller has to save again
    // after adding them.
    LocalDatabase::SetData(DataCollection::User, user, false);
    return user;
}

// Entries are appended without clearing, so the list must be empty or the skins appear twice.
void DataInitializer::SkinListInit(User& user, const std::vector<std::string>& skinNums) {
    platform::Log::Info("<color=#ff8855>스킨 데이터가 없습니다. 새로 초기화합니다.</color>");
    for (std::size_t i = 0; i < skinNums.size(); ++i) {
        user.userHasSkinList.push_back(SkinDataInit(static_cast<int>(i), skinNums[i]));
    }
}

User::UserSkinData DataInitializer::SkinDataInit(int i, const std::string& keyCode) {
    User::UserSkinData skin;
    skin.keyCode = keyCode;
    // Position decides ownership, not the key: index 0 is unlocked and later ones are locked.
    skin.isLocked = i != 0;
    return skin;
}

void DataInitializer::ProgressInit(User& user, const std::vector<std::optional<int>>& stageMaxLevels) {
    platform::Log::Info("<color=#ff8855>스테이지 진행도 데이터가 없습니다. 새로 초기화합니다.</color>");
    const int stages = std::min(static_cast<int>(stageMaxLevels.size()), kStageCount);
    // A later stage cannot be finished before an earlier one, so the first unfinished stage ends the walk.
    for (int s = 0; s < stages; ++s) {
        const std::optional<int>& maxLevel = stageMaxLevels[static_cast<std::size_t>(s)];
        // With maximum levels 5, 8 and 10, star level 8 passes the first two stages and stops at
        // the third, leaving progressStage at value 2.
        if (!maxLevel || user.StarLevel < *maxLevel) {
            break;
        }
        // The last stage has no successor, so finishing it keeps the progress there.
        user.progressStage = static_cast<Enums::Stage>(std::min(s + 1, kStageCount - 1));
    }
    platform::Log::Info("최종 스테이지는 " + platform::Enum<Enums::Stage>::Name(user.progressStage) +
                        "로 저장.");
}

BuildingData DataInitializer::InitBuildingData(FacilityKeys key) {
    BuildingData building;
    // Level -1 stands for locked and 0 for built without upgrades.
    building.Level = key == FacilityKeys::MainPlace ? 0 : -1;
    return building;
}

WorkerData DataInitializer::InitWorkerData() {
    return WorkerData{};
}

TutorialData DataInitializer::InitTutorialData() {
    const TutorialData tutorial;
    LocalDatabase::SetRecord(platform::Enum<DataCollection>::Name(DataCollection::Tutorial), tutorial);
    return tutorial;
}

void DataInitializer::InitUpgradeData(User& user) {
    // Clearing first also removes entries for upgrades the enum no longer has.
    user.UpgradeLevelInfo.clear();
    ZeroUpgrades(user);
    LocalDatabase::SetData(DataCollection::User, user, false);
}

void DataInitializer::ZeroUpgrades(User& user) {
    for (const Enums::Upgrade upgrade : platform::Enum<Enums::Upgrade>::Values()) {
        user.UpgradeLevelInfo[upgrade] = 0;
    }
}

}  // namespace TALMERIX::DB
