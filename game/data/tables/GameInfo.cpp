#include "game/data/tables/GameInfo.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/NumberedColumns.h"
#include "game/data/tables/TableRow.h"
#include "game/data/tables/rows/VisitorType.h"
#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {
namespace {

using CSVParse::AddOnce;
using CSVParse::NumberedColumns;
using CSVParse::TableRow;
using Orrivane::LaunchOps::IAP_v2::EProductName;

constexpr int kWorkerLevels = 5;
constexpr int kNeedKeyColumns = 8;

template <typename Read>
void ForEachRow(const CSVParse::DataBase& table, Read&& read) {
    for (int id = 0; id < table.Count(); ++id) {
        read(TableRow(table, id));
    }
}

void ReadTutorial(const TableRow& row) {
    const std::optional<TutorialOrder> order = row.MemberOrNone<TutorialOrder>("TutorialKey");
    if (!order) {
        return;
    }
    DB::TutorialInfoData data;
    data.tutorialGuideText = row.Localized("TutorialGuideText", true);
    data.serviceTrigger = row.NullableText("ServiceTrigger");
    data.request = row.IntegerOrZero("Request");
    data.targetTrigger = row.NullableText("TargetTrigger");
    data.isCamMove = row.BooleanOrFalse("isCamMove");
    data.isOnlyArrow = row.BooleanOrFalse("isOnlyArrow");
    AddOnce(GameInfo::TutorialData, *order, std::move(data), row, "TutorialKey");
}

void ReadLocalization(const TableRow& row) {
    GameInfo::localizationDatas.push_back({row.id(), row.Localized("")});
}

void ReadPlayerUpgrade(const TableRow& row) {
    // Named once: the same name texts row after row are what the table's column lookup remembers.
    struct Columns {
        Enums::Upgrade upgrade;
        std::string value;
        std::string cost;
    };
    static const std::vector<Columns> columns = [] {
        std::vector<Columns> names;
        for (const auto& upgrade : platform::Enum<Enums::Upgrade>::Members()) {
            const std::string name(upgrade.name);
            names.push_back({upgrade.value, name + "_Value", name + "_CandyCost"});
        }
        return names;
    }();
    for (const Columns& upgrade : columns) {
        GameInfo::PlayerUpgradeInfo[upgrade.upgrade].push_back(
            {row.FloatOrZero(upgrade.value), row.IntegerOrZero(upgrade.cost)});
    }
}

void ReadWorkerSetting(const TableRow& row) {
    DB::WorkerStat stat;
    stat.num = row.id();
    stat.name = row.Localized("Name");
    stat.context = row.Localized("Context");
    stat.icon = row.Text("Icon");
    static NumberedColumns modelings("Stage", "_Modeling");
    for (int stage = 1; stage <= 7; ++stage) {
        stat.modelings.push_back(row.Text(modelings(stage)));
    }
    stat.category_On_Spr = row.Text("Category_On");
    stat.category_Off_Spr = row.Text("Category_Off");
    GameInfo::workerStatDatas.emplace(row.id(), std::move(stat));
}

// Level values that do not parse, or are 0, are left out, so the lists hold the levels a worker can reach.
std::vector<int> WorkerLevels(const TableRow& row, NumberedColumns& columns, int levels) {
    std::vector<int> values;
    for (int level = 0; level < levels; ++level) {
        if (const int value = row.IntegerOrZero(columns(level)); value != 0) {
            values.push_back(value);
        }
    }
    return values;
}

void ReadWorkerUpgrade(const TableRow& row) {
    DB::WorkerUpgradeInfo info;
    info.MaxWorkerCount = row.Integer("MaxWorkerCount");
    info.upgradeLevelMax = row.Integer("UpgradeLevelMax");
    info.costType = row.Text("PurchaseType");
    info.hireCostMoney = static_cast<float>(row.Integer("Hire_Cost_Money"));
    info.hireCostPassTicket = static_cast<float>(row.Integer("Hire_Cost_PassTicket"));
    static NumberedColumns powerValues("Power_Lv", "_Value");
    static NumberedColumns speedValues("Speed_Lv", "_Value");
    static NumberedColumns powerCosts("Power_Lv", "_Cost");
    static NumberedColumns speedCosts("Speed_Lv", "_Cost");
    info.powerValue = WorkerLevels(row, powerValues, kWorkerLevels);
    info.speedValue = WorkerLevels(row, speedValues, kWorkerLevels);
    info.powerCost = WorkerLevels(row, powerCosts, kWorkerLevels - 1);
    info.speedCost = WorkerLevels(row, speedCosts, kWorkerLevels - 1);
    GameInfo::WorkerUpgradeInfo.emplace(static_cast<int>(GameInfo::WorkerUpgradeInfo.size()),
                                        std::move(info));
}

// The stage a skin needs, written as its number from 1; a stage name would be read one stage too early,
// so only numbers of played stages are accepted.
Enums::Stage RequiredStage(const TableRow& row) {
    const int number = row.Integer("RequireStage");
    const auto stage = static_cast<Enums::Stage>(number - 1);
    if (stage < Enums::Stage::Stage1 || stage > Enums::Stage::Stage7) {
        throw row.Error("RequireStage", "a stage number from 1 to 7 is needed");
    }
    return stage;
}

void ReadPlayerSkin(const TableRow& row) {
    DB::PlayerSkinData skin;
    skin.num = std::to_string(row.id());
    skin.icon = row.Text("Icon");
    skin.skinName = row.Localized("Name");
    skin.skinCode = row.Text("SkinCode");
    skin.costMoney = row.Integer("Cost_Money");
    skin.costPassTicket = row.Integer("Cost_PassTicket");
    skin.costVideo = row.Integer("Cost_Video");
    skin.requireStage = RequiredStage(row);
    skin.incomePercentage = row.Float("Income_Percentage");
    skin.playerPowerUp = row.Float("Player_Power_Up");
    skin.playerSpeedUp = row.Float("Player_Speed_Up");
    skin.allWorkerPowerUp = row.Float("All_Worker_Power_Up");
    skin.allWorkerSpeedUp = row.Float("All_Worker_Speed_Up");
    skin.cleanWorkerPowerUp = row.Float("Clean_Worker_Power_Up");
    skin.cleanWorkerSpeedUp = row.Float("Clean_Worker_Speed_Up");
    skin.maintenanceWorkerPowerUp = row.Float("Maintenance_Worker_Power_Up");
    skin.maintenanceWorkerSpeedUp = row.Float("Maintenance_Worker_Speed_Up");
    skin.deleveryWorkerPowerUp = row.Float("Delevery_Worker_Power_Up");
    skin.deleveryWorkerSpeedUp = row.Float("Delevery_Worker_Speed_Up");
    skin.passivePlayerSpeed = row.Float("Passive_Player_Speed");
    skin.passiveWorkerPowerUp = row.Float("Passive_Clean_Worker_Power");
    GameInfo::skinPackageDatas.emplace(row.id(), std::move(skin));
}

// A played stage named or numbered from 0; other stages have no settings to fill.
Enums::Stage PlayedStage(const TableRow& row, std::string_view column) {
    const auto stage = row.MemberOrNumber<Enums::Stage>(column);
    if (stage < Enums::Stage::Stage1 || stage > Enums::Stage::Stage7) {
        throw row.Error(column, "only Stage1 to Stage7 are played");
    }
    return stage;
}

void ReadVisitorSkin(const TableRow& row) {
    DB::VisitorSkinData skin{std::to_string(row.id()), row.Localized("Name"), row.Text("SkinCode")};
    DB::StageSettingData& stage = GameInfo::StageSettingInfo[PlayedStage(row, "Stage")];
    const std::optional<DB::VisitorType> type = row.MemberOrNone<DB::VisitorType>("SkinType");
    if (type == DB::VisitorType::Normal) {
        stage.VisitorNormalSkinData.push_back(std::move(skin));
    } else if (type == DB::VisitorType::Vip) {
        stage.VisitorVipSkinData.push_back(std::move(skin));
    }
}

void ReadIAP(const TableRow& row) {
    DB::IAPData data;
    data.num = row.id();
    data.productKey = row.MemberOrNone<EProductName>("ProductKey").value_or(EProductName::Unknown);
    data.type = row.Member<DB::IAPType>("Type");
    data.icon = row.Text("Icon");
    data.itemName = row.Localized("Name");
    data.itemContext = row.Localized("Context");
    data.percentInfoContext = row.Localized("Percent");
    data.getMoney = row.Integer("GetMoney");
    data.getPassTicket = row.Integer("GetPassTicket");
    data.ride = row.Boolean("Ride");
    data.adsRemove = row.Boolean("AdsOff");
    AddOnce(GameInfo::IAPSetting, data.productKey, data, row, "ProductKey");
}

void ReadRVItem(const TableRow& row) {
    DB::RvItemSettingData data;
    data.nameKey = row.Text("Name");
    data.rvType = row.MemberOrNone<RVItemType>("RvType").value_or(RVItemType::None);
    data.icon = row.Text("icon");
    data.uiTitle = row.Localized("UITitle", true);
    data.InitDelay = row.Positive("InitDelay");
    data.IdleRespawnTime = row.Positive("IdleRespawnTime");
    data.Duration = row.Positive("Duration");
    data.PostUseRespawnTime = row.Positive("PostUseRespawnTime");
    data.Speedmultiplier = row.PositiveFloat("Speed(multiply)");
    data.GetMoneyPercent = row.PositiveFloat("GetMoneyPercent");
    data.GetCandyPercent = row.PositiveFloat("GetCandyPercent");
    data.SpecialChance = row.PositiveFloat("SpecialChance");
    data.RVCountDown = row.PositiveFloat("RVCountDown");
    AddOnce(GameInfo::RvItemSetting, data.nameKey, data, row, "Name");
}

void ReadPassTicketCost(const TableRow& row) {
    const DB::PassTicketCostType type =
        row.MemberOrNone<DB::PassTicketCostType>("Type").value_or(DB::PassTicketCostType::LevelUp);
    AddOnce(GameInfo::PassTicketCostInfo, type, DB::PassTicektCost{type, row.Integer("PassTicketCost")}, row,
            "Type");
}

// The needed keys in column order; "null" marks an unused column. An empty cell would name a pad that
// can never be paid, which would leave this pad waiting for ever.
std::vector<std::string> NeedKeys(const TableRow& row) {
    static NumberedColumns columns("NeedTriggerKey", "");
    std::vector<std::string> keys;
    keys.reserve(kNeedKeyColumns);
    for (int number = 1; number <= kNeedKeyColumns; ++number) {
        const std::string& column = columns(number);
        const std::string_view key = row.Cell(column);
        if (key.empty()) {
            throw row.Error(column, "an empty needed key (write null for none)");
        }
        if (key != "null") {
            keys.emplace_back(key);
        }
    }
    return keys;
}

void ReadLevel(const TableRow& row, DB::StageSettingData& stage) {
    const int level = row.Positive("Level");
    if (level == 0) {
        return;
    }
    DB::LevelSetting setting{row.Text("TriggerKey"), row.Positive("MaxStarPoint"),
                             row.Positive("RewardMoney"), row.Positive("RewardCandy")};
    AddOnce(stage.LevelInfo, level, std::move(setting), row, "Level");
    ++stage.MaxLevel;
}

void ReadAreas(const TableRow& row, DB::StageSettingData& stage) {
    const std::string_view key = row.Cell("TriggerKey");
    for (const auto& area : platform::Enum<Area>::Members()) {
        if (area.value == Area::None || key.find(area.name) == std::string_view::npos) {
            continue;
        }
        if (const int points = row.Positive("LimitStarPoint"); points > 0) {
            AddOnce(stage.AreaInfo, area.value, points, row, "LimitStarPoint");
        }
    }
}

// Keys shaped as work type, worker number, "_" and a pad suffix (CleanWorker01_Lv1) file their needed keys
// under that worker slot; keys of any other shape leave the slots alone.
void ReadWorkerNeeds(const TableRow& row, const std::vector<std::string>& needkey,
                     DB::StageSettingData& stage) {
    const std::string_view key = row.Cell("TriggerKey");
    const std::size_t underscore = key.find('_');
    const std::size_t worker = key.find("Worker");
    if (worker == std::string_view::npos || underscore == std::string_view::npos || worker > underscore) {
        return;
    }
    const std::string_view suffix =
        key.substr(underscore + 1, key.find('_', underscore + 1) - underscore - 1);
    const auto type = platform::Enum<Enums::WorkType>::Parse(key.substr(0, worker));
    const auto count = platform::Enum<Enums::WorkCount>::Parse(key.substr(worker, underscore - worker));
    const auto trigger = platform::Enum<Azurel::TriggerType>::Parse("_" + std::string(suffix));
    if (type && count && trigger) {
        stage.WorkerInfo[{*type, *count}].workerNeedKey.emplace(*trigger, needkey);
    }
}

// The keys of a stage's triggers, to find a key given twice without a walk over every trigger per row.
using TriggerKeys = std::unordered_set<std::string_view>;

// The keys the stage's triggers hold, once their list has room for `rows` more, so that the keys stay
// where they lie while a table is read.
TriggerKeys HeldTriggerKeys(DB::StageSettingData& stage, int rows) {
    stage.TriggerInfo.reserve(stage.TriggerInfo.size() + static_cast<std::size_t>(rows));
    TriggerKeys keys;
    for (const auto& [key, info] : stage.TriggerInfo) {
        keys.insert(key);
    }
    return keys;
}

void ReadTrigger(const TableRow& row, DB::StageSettingData& stage, TriggerKeys& keys) {
    DB::TriggerInfoData data;
    data.triggerKeys = row.Text("TriggerKey");
    data.cost = row.Positive("Cost");
    data.exp = row.Positive("Exp");
    ReadLevel(row, stage);
    ReadAreas(row, stage);
    data.isCamMove = row.BooleanOrFalse("isCamMove");
    data.isOnlyArrow = row.BooleanOrFalse("isOnlyArrow");
    data.needkey = NeedKeys(row);
    ReadWorkerNeeds(row, data.needkey, stage);
    if (keys.contains(data.triggerKeys)) {
        throw row.Error("TriggerKey", "this key is given twice");
    }
    stage.TriggerInfo.emplace_back(data.triggerKeys, std::move(data));
    keys.insert(stage.TriggerInfo.back().first);
}

std::vector<int> PerLevel(const TableRow& row, int maxLevel, NumberedColumns& columns,
                          int (TableRow::*read)(std::string_view) const) {
    std::vector<int> values;
    for (int level = 0; level <= maxLevel; ++level) {
        values.push_back((row.*read)(columns(level)));
    }
    return values;
}

void ReadFacility(const TableRow& row, DB::StageSettingData& stage) {
    const std::optional<FacilityKeys> key = row.MemberOrNone<FacilityKeys>("FacilityKey");
    if (!key) {
        // A facility the game does not know cannot be built, but a typo in a key must not vanish unseen.
        if (!row.Text("FacilityKey").empty()) {
            platform::Log::Warning(
                std::string(row.Error("FacilityKey", "names no facility; the row is skipped").what()));
        }
        return;
    }
    DB::FacilityInfo info;
    info.maxLevel = row.IntegerOrZero("MaxLevel");
    static NumberedColumns incomes("Lv", "_Income");
    static NumberedColumns premiumIncomes("Lv", "_Pr_Income");
    static NumberedColumns maintenanceCycles("Lv", "_MaintenanceCycle");
    static NumberedColumns failureProbabilities("Lv", "_FailureProbability");
    info.income = PerLevel(row, info.maxLevel, incomes, &TableRow::IntegerOrZero);
    // Level 0 has no premium variant, so its income is 0 and its column is not read.
    info.pr_Income = {0};
    for (int level = 1; level <= info.maxLevel; ++level) {
        info.pr_Income.push_back(row.IntegerOrZero(premiumIncomes(level)));
    }
    info.maintenaceCycle = PerLevel(row, info.maxLevel, maintenanceCycles, &TableRow::Integer);
    info.failureProbability = PerLevel(row, info.maxLevel, failureProbabilities, &TableRow::Integer);
    info.maxRentalObj = row.Integer("MaxRentalObj");
    AddOnce(stage.FacilityInfo, *key, std::move(info), row, "FacilityKey");
}

// The stage a stage table belongs to: the part of its name before the first underscore.
Enums::Stage StageOf(CSV csv) {
    const std::string name = platform::Enum<CSV>::Name(csv);
    return *platform::Enum<Enums::Stage>::Parse(name.substr(0, name.find('_')));
}

}  // namespace

void GameInfo::SetSetting(const CSVParse::DataBase& table, CSV csv) {
    switch (csv) {
        case CSV::TutorialSetting:
            return ForEachRow(table, ReadTutorial);
        case CSV::Localazation:
            return ForEachRow(table, ReadLocalization);
        case CSV::PlayerUpgradeInfo:
            return ForEachRow(table, ReadPlayerUpgrade);
        case CSV::WorkerSetting:
            return ForEachRow(table, ReadWorkerSetting);
        case CSV::WorkerUpgradeInfo:
            return ForEachRow(table, ReadWorkerUpgrade);
        case CSV::SkinSetting_Player:
            return ForEachRow(table, ReadPlayerSkin);
        case CSV::SkinSetting_Visitor:
            return ForEachRow(table, ReadVisitorSkin);
        case CSV::IAP:
            return ForEachRow(table, ReadIAP);
        case CSV::RVItem:
            return ForEachRow(table, ReadRVItem);
        case CSV::PassTicketCost:
            return ForEachRow(table, ReadPassTicketCost);
        default:
            break;
    }
    DB::StageSettingData& stage = StageSettingInfo[StageOf(csv)];
    if (csv <= CSV::Stage7_TriggerInfo) {
        TriggerKeys keys = HeldTriggerKeys(stage, table.Count());
        return ForEachRow(table, [&stage, &keys](const TableRow& row) { ReadTrigger(row, stage, keys); });
    }
    ForEachRow(table, [&stage](const TableRow& row) { ReadFacility(row, stage); });
}

void GameInfo::Clear() {
    localizationDatas.clear();
    StageSettingInfo.clear();
    PlayerUpgradeInfo.clear();
    RvItemSetting.clear();
    IAPSetting.clear();
    PassTicketCostInfo.clear();
    WorkerUpgradeInfo.clear();
    TutorialData.clear();
    skinPackageDatas.clear();
    workerStatDatas.clear();
    hireWorkerScriptsDatas.clear();
}

int GameInfo::GetMaxGoodsObjCount(FacilityKeys key) {
    return StageSettingInfo.at(DB::DataManager::user.SelectedStage).FacilityInfo.at(key).maxRentalObj;
}

std::vector<int> GameInfo::GetInComeMoney(FacilityKeys key, BuildingProductType type) {
    const auto settings = StageSettingInfo.find(DB::DataManager::user.SelectedStage);
    if (settings == StageSettingInfo.end()) {
        return {};
    }
    const auto facility = settings->second.FacilityInfo.find(key);
    if (facility == settings->second.FacilityInfo.end()) {
        return {};
    }
    switch (type) {
        case BuildingProductType::Normal:
            return facility->second.income;
        case BuildingProductType::Premium:
            return facility->second.pr_Income;
    }
    return {};
}

float GameInfo::GetUpgradeValue(Enums::Upgrade upgrade) {
    const auto& levels = DB::DataManager::user.UpgradeLevelInfo;
    const auto saved = levels.find(upgrade);
    const int level = saved != levels.end() ? saved->second : 0;
    const std::vector<DB::UpgradeData>& rows = PlayerUpgradeInfo[upgrade];
    if (level < 0 || level >= static_cast<int>(rows.size())) {
        platform::Log::Error("[GameInfo] " + platform::Enum<Enums::Upgrade>::Name(upgrade) + " level " +
                             std::to_string(level) + " has no row in the upgrade table; it counts as 0.");
        return 0;
    }
    const float value = rows[static_cast<std::size_t>(level)].Value;
    return value > 0 ? value : 0;
}

float GameInfo::GetUpgradeValueByPercent(Enums::Upgrade upgrade) {
    return 1 + GetUpgradeValue(upgrade) / 100;
}

}  // namespace TALMERIX
