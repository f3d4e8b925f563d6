/*
 * Adds up a worker's power and speed from three sources: a bonus of the worn skin for the work
 * type, the upgrade table's value at the saved level, and a skin bonus shared by all workers. Both
 * totals take the same path, through RowOf for the table row and LevelValue for the entry. Missing
 * rows and levels out of range are logged and replaced, so a total is still returned.
 */
#include "game/characters/workers/WorkerStats.h"

#include <algorithm>
#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/skins/UserSkinStat.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::Worker {

namespace {
// The table and the skins give speeds in hundredths of a unit per second.
constexpr float kSpeedUnit = 100.0f;

// The pointer leads into the table itself and is null when no row exists; the callers then count 0
// for the table and still add the skin bonuses.
const DB::WorkerUpgradeInfo* RowOf(Enums::WorkType type) {
    const auto found = GameInfo::WorkerUpgradeInfo.find(WorkerStats::RowKey(type));
    if (found == GameInfo::WorkerUpgradeInfo.end()) {
        platform::Log::Error("WorkerStats: no worker upgrade row for " +
                             platform::Enum<Enums::WorkType>::Name(type) + "; its table values count 0");
        return nullptr;
    }
    return &found->second;
}

int Skin() {
    return DB::DataManager::user.currentSkinNum;
}
}  // namespace

// Table keys count from Clean, so the order of the work types in the enum has to match the rows.
int WorkerStats::RowKey(Enums::WorkType type) {
    return static_cast<int>(type) - static_cast<int>(Enums::WorkType::Clean);
}

float WorkerStats::PowerTotal(Enums::WorkType type, const DB::WorkerData& record) {
    const DB::WorkerUpgradeInfo* row = RowOf(type);
    const int table = row ? LevelValue(row->powerValue, record.PowerLevel, "power") : 0;
    return KindPowerBonus(type, Skin()) + static_cast<float>(table) +
           UserSkinStat::GetAllWorkerPowerUp(Skin());
}

// Each term is divided before adding: a table value of 250 with bonuses of 20 and 10 gives 2.5 +
// 0.2 + 0.1 = 2.8.
float WorkerStats::SpeedTotal(Enums::WorkType type, const DB::WorkerData& record) {
    const DB::WorkerUpgradeInfo* row = RowOf(type);
    const int table = row ? LevelValue(row->speedValue, record.SpeedLevel, "speed") : 0;
    return KindSpeedBonus(type, Skin()) / kSpeedUnit + static_cast<float>(table) / kSpeedUnit +
           UserSkinStat::GetAllWorkerSpeedUp(Skin()) / kSpeedUnit;
}

// The cast drops the fraction, so 3.9 carries 3 items.
int WorkerStats::CarryLimit(float power) {
    return static_cast<int>(power);
}

int WorkerStats::LevelValue(const std::vector<int>& values, int level, std::string_view what) {
    if (values.empty()) {
        platform::Log::Error("WorkerStats: the worker row lists no " + std::string(what) +
                             " values; 0 is used");
        return 0;
    }
    const int last = static_cast<int>(values.size()) - 1;
    if (level < 0 || level > last) {
        // With five values, level 7 reads entry 4 and level -1 reads entry 0. Only the local copy
        // changes; the saved level stays as it is.
        const int kept = std::clamp(level, 0, last);
        platform::Log::Error("WorkerStats: " + std::string(what) + " level " + std::to_string(level) +
                             " is past the worker row; level " + std::to_string(kept) + " is used");
        level = kept;
    }
    return values[static_cast<std::size_t>(level)];
}

float WorkerStats::KindPowerBonus(Enums::WorkType type, int skin) {
    switch (type) {
        case Enums::WorkType::Clean:
            return UserSkinStat::GetCleanWorkerPowerUp(skin);
        case Enums::WorkType::Repair:
            return UserSkinStat::GetMaintenanceWorkerPowerUp(skin);
        case Enums::WorkType::Delivery:
            return UserSkinStat::GetDeleveryWorkerPowerUp(skin);
        // Work types without a bonus of their own, such as Serve, still get the shared one in
        // PowerTotal.
        default:
            return 0.0f;
    }
}

float WorkerStats::KindSpeedBonus(Enums::WorkType type, int skin) {
    switch (type) {
        case Enums::WorkType::Clean:
            return UserSkinStat::GetCleanWorkerSpeedUp(skin);
        case Enums::WorkType::Repair:
            return UserSkinStat::GetMaintenanceWorkerSpeedUp(skin);
        case Enums::WorkType::Delivery:
            return UserSkinStat::GetDeleveryWorkerSpeedUp(skin);
        default:
            return 0.0f;
    }
}

}  // namespace TALMERIX::Component::Worker
