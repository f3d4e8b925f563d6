/*
 * Turns parsed CSV tables into the typed records that GameInfo keeps as static maps and lists, and
 * answers questions about income, stock and upgrade values from them. SetSetting picks a reader by
 * table; the reader looks up its columns once, walks the rows through ForEachRow and stores what
 * it builds. Visitor skins, triggers and facilities of one stage all go into the same
 * StageSettingInfo entry, so those tables can arrive in different orders. Readers add to what is
 * already held, so Clear has to run before a table is read again. The lookups at the end also
 * depend on DataManager::user, which supplies the selected stage and the player's upgrade levels.
 */
#include "game/data/tables/GameInfo.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/Column.h"
#include "game/data/tables/KeySet.h"
#include "game/data/tables/LocalizedColumn.h"
#include "game/data/tables/NumberedColumns.h"
#include "game/data/tables/TableRow.h"
#include "game/data/tables/rows/VisitorType.h"
#include "game/data/vocabulary/Area.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {
namespace {

using CSVParse::AddOnce;
using CSVParse::Column;
using CSVParse::DataBase;
using CSVParse::LocalizedColumn;
using CSVParse::NumberedColumns;
using CSVParse::TableRow;
using Orrivane::LaunchOps::IAP_v2::EProductName;

// Counts the value columns, levels 0 to 4. Cost columns number one fewer, because five levels have
// four steps between them.
constexpr int kWorkerLevels = 5;
constexpr int kModeledStages = 7;
// Both the loop bound and the array size in NeedKeys, so the array has a slot for every column
// even when none is null.
constexpr int kNeedKeyColumns = 8;

// Each reader names its table's columns once, before the rows, and reads every row by them.
template <typename Read>
void ForEachRow(const DataBase& table, Read&& read) {
    // The id is the row's position from 0. Several readers use row.id() as a map key, so moving
    // rows in such a table renumbers its records.
    for (int id = 0; id < table.Count(); ++id) {
        read(TableRow(table, id));
    }
}

void ReadTutorials(const DataBase& table) {
    const Column key(table, "TutorialKey");
    const LocalizedColumn guideText(table, "TutorialGuideText");
    const Column serviceTrigger(table, "ServiceTrigger");
    const Column request(table, "Request");
    const Column targetTrigger(table, "TargetTrigger");
    const Column isCamMove(table, "isCamMove");
    const Column isOnlyArrow(table, "isOnlyArrow");
    ForEachRow(table, [&](const TableRow& row) {
        const std::optional<TutorialOrder> order = row.MemberOrNone<TutorialOrder>(key);
        // A key that names no TutorialOrder member drops the whole row before its other cells are
        // read.
        if (!order) {
            return;
        }
        DB::TutorialInfoData data;
        data.tutorialGuideText = row.Localized(guideText, true);
        data.serviceTrigger = row.NullableText(serviceTrigger);
        data.request = row.IntegerOrZero(request);
        data.targetTrigger = row.NullableText(targetTrigger);
        data.isCamMove = row.BooleanOrFalse(isCamMove);
        data.isOnlyArrow = row.BooleanOrFalse(isOnlyArrow);
        AddOnce(GameInfo::TutorialData, *order, std::move(data), row, key);
    });
}

void ReadLocalizations(const DataBase& table) {
    const LocalizedColumn texts(table, "");
    // Makes room for the rows already held plus those of this table, so the list does not
    // reallocate while it grows.
    GameInfo::localizationDatas.reserve(GameInfo::localizationDatas.size() +
                                        static_cast<std::size_t>(table.Count()));
    ForEachRow(table, [&](const TableRow& row) {
        GameInfo::localizationDatas.push_back({row.id(), row.Localized(texts)});
    });
}

// Builds one list per upgrade in which the index is the level: row 0 holds level 0, row 1 level 1.
// GetUpgradeValue indexes these lists directly, so row order matters, and reading twice without
// Clear would put the new rows behind the old ones, where the same levels no longer reach them.
void ReadPlayerUpgrades(const DataBase& table) {
    struct Columns {
        Enums::Upgrade upgrade;
        Column value;
        Column cost;
    };
    std::vector<Columns> columns;
    // Column names come from the enum's member names plus a suffix, so adding an Upgrade member
    // also requires its _Value and _CandyCost columns in the table, and renaming one means
    // renaming both.
    for (const auto& upgrade : platform::Enum<Enums::Upgrade>::Members()) {
        const std::string name(upgrade.name);
        columns.push_back({upgrade.value, {table, name + "_Value"}, {table, name + "_CandyCost"}});
    }
    ForEachRow(table, [&columns](const TableRow& row) {
        for (const Columns& upgrade : columns) {
            // An entry is pushed for every upgrade on every row, even when its cells give 0.
            // Skipping one would shift the later levels of that upgrade down by one.
            GameInfo::PlayerUpgradeInfo[upgrade.upgrade].push_back(
                {row.FloatOrZero(upgrade.value), row.IntegerOrZero(upgrade.cost)});
        }
    });
}

void ReadWorkerSettings(const DataBase& table) {
    const LocalizedColumn name(table, "Name");
    const LocalizedColumn context(table, "Context");
    const Column icon(table, "Icon");
    NumberedColumns modelings(table, "Stage", "_Modeling");
    const Column categoryOn(table, "Category_On");
    const Column categoryOff(table, "Category_Off");
    ForEachRow(table, [&](const TableRow& row) {
        DB::WorkerStat stat;
        stat.num = row.id();
        stat.name = row.Localized(name);
        stat.context = row.Localized(context);
        stat.icon = row.Text(icon);
        stat.modelings.reserve(kModeledStages);
        // Stages count from 1 in the column names but from 0 in the list, so the model for stage 3
        // lies at modelings[2].
        for (int stage = 1; stage <= kModeledStages; ++stage) {
            stat.modelings.push_back(row.Text(modelings(stage)));
        }
        stat.category_On_Spr = row.Text(categoryOn);
        stat.category_Off_Spr = row.Text(categoryOff);
        // emplace leaves an id that is already present untouched, so the rows of a repeated read
        // take effect only after Clear.
        GameInfo::workerStatDatas.emplace(row.id(), std::move(stat));
    });
}

// Level values that do not parse, or are 0, are left out, so the lists hold the levels a worker can reach.
std::vector<int> WorkerLevels(const TableRow& row, NumberedColumns& columns, int levels) {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(levels));
    for (int level = 0; level < levels; ++level) {
        // Leaving out a zero closes the gap. Cells 10, 20, 0, 0, 0 give a list of two, while 10,
        // 0, 30, 0, 0 puts 30 at index 1, so an index equals its level only when the zeros come
        // last.
        if (const int value = row.IntegerOrZero(columns(level)); value != 0) {
            values.push_back(value);
        }
    }
    return values;
}

// Builds each record from four families of numbered columns: values and costs, for power and for
// speed. WorkerLevels trims each family by itself, so the four lists of one worker can differ in
// length.
void ReadWorkerUpgrades(const DataBase& table) {
    const Column maxWorkerCount(table, "MaxWorkerCount");
    const Column upgradeLevelMax(table, "UpgradeLevelMax");
    const Column purchaseType(table, "PurchaseType");
    const Column hireCostMoney(table, "Hire_Cost_Money");
    const Column hireCostPassTicket(table, "Hire_Cost_PassTicket");
    NumberedColumns powerValues(table, "Power_Lv", "_Value");
    NumberedColumns speedValues(table, "Speed_Lv", "_Value");
    NumberedColumns powerCosts(table, "Power_Lv", "_Cost");
    NumberedColumns speedCosts(table, "Speed_Lv", "_Cost");
    ForEachRow(table, [&](const TableRow& row) {
        DB::WorkerUpgradeInfo info;
        info.MaxWorkerCount = row.Integer(maxWorkerCount);
        info.upgradeLevelMax = row.Integer(upgradeLevelMax);
        info.costType = row.Text(purchaseType);
        info.hireCostMoney = static_cast<float>(row.Integer(hireCostMoney));
        info.hireCostPassTicket = static_cast<float>(row.Integer(hireCostPassTicket));
        info.powerValue = WorkerLevels(row, powerValues, kWorkerLevels);
        info.speedValue = WorkerLevels(row, speedValues, kWorkerLevels);
        // Asks for levels 0 to 3 only; a fifth cost column would not be read.
        info.powerCost = WorkerLevels(row, powerCosts, kWorkerLevels - 1);
        info.speedCost = WorkerLevels(row, speedCosts, kWorkerLevels - 1);
        // The key is the number of records held before this one, so the first row after Clear gets
        // 0, the next 1, and so on.
        GameInfo::WorkerUpgradeInfo.emplace(static_cast<int>(GameInfo::WorkerUpgradeInfo.size()),
                                            std::move(info));
    });
}

// The stage a skin needs, written as its number from 1; a stage name would be read one stage too early,
// so only numbers of played stages are accepted.
Enums::Stage RequiredStage(const TableRow& row, const Column& column) {
    const int number = row.Integer(column);
    // A cell of 1 becomes Stage1 and 7 becomes Stage7. The conversion comes before the check, so 0
    // and 8 turn into values outside the range and are refused below.
    const auto stage = static_cast<Enums::Stage>(number - 1);
    if (stage < Enums::Stage::Stage1 || stage > Enums::Stage::Stage7) {
        throw row.Error(column, "a stage number from 1 to 7 is needed");
    }
    return stage;
}

// A skin's bonus: the field it fills and the column it is read from.
struct SkinBonus {
    // A pointer to member lets a single loop fill fields that have different names. A new bonus
    // then needs only one more entry in SkinBonuses.
    float DB::PlayerSkinData::*field;
    Column column;
};

// The bonuses in column order.
std::vector<SkinBonus> SkinBonuses(const DataBase& table) {
    using Skin = DB::PlayerSkinData;
    // Each pair alone decides which column feeds which field, so the two names need not match:
    // passiveWorkerPowerUp is filled from Passive_Clean_Worker_Power. The column texts have to
    // keep the table's own spelling, as in Delevery.
    return {{&Skin::incomePercentage, {table, "Income_Percentage"}},
            {&Skin::playerPowerUp, {table, "Player_Power_Up"}},
            {&Skin::playerSpeedUp, {table, "Player_Speed_Up"}},
            {&Skin::allWorkerPowerUp, {table, "All_Worker_Power_Up"}},
            {&Skin::allWorkerSpeedUp, {table, "All_Worker_Speed_Up"}},
            {&Skin::cleanWorkerPowerUp, {table, "Clean_Worker_Power_Up"}},
            {&Skin::cleanWorkerSpeedUp, {table, "Clean_Worker_Speed_Up"}},
            {&Skin::maintenanceWorkerPowerUp, {table, "Maintenance_Worker_Power_Up"}},
            {&Skin::maintenanceWorkerSpeedUp, {table, "Maintenance_Worker_Speed_Up"}},
            {&Skin::deleveryWorkerPowerUp, {table, "Delevery_Worker_Power_Up"}},
            {&Skin::deleveryWorkerSpeedUp, {table, "Delevery_Worker_Speed_Up"}},
            {&Skin::passivePlayerSpeed, {table, "Passive_Player_Speed"}},
            {&Skin::passiveWorkerPowerUp, {table, "Passive_Clean_Worker_Power"}}};
}

// Collects the fixed fields first and the bonuses last, and stores the skin only at the end, so a
// row that throws on the way leaves no half-filled skin behind.
void ReadPlayerSkins(const DataBase& table) {
    const Column icon(table, "Icon");
    const LocalizedColumn name(table, "Name");
    const Column skinCode(table, "SkinCode");
    const Column costMoney(table, "Cost_Money");
    const Column costPassTicket(table, "Cost_PassTicket");
    const Column costVideo(table, "Cost_Video");
    const Column requireStage(table, "RequireStage");
    // Built once before the rows, because each entry carries a column that has been looked up by
    // name.
    const std::vector<SkinBonus> bonuses = SkinBonuses(table);
    ForEachRow(table, [&](const TableRow& row) {
        DB::PlayerSkinData skin;
        skin.num = std::to_string(row.id());
        skin.icon = row.Text(icon);
        skin.skinName = row.Localized(name);
        skin.skinCode = row.Text(skinCode);
        skin.costMoney = row.Integer(costMoney);
        skin.costPassTicket = row.Integer(costPassTicket);
        skin.costVideo = row.Integer(costVideo);
        skin.requireStage = RequiredStage(row, requireStage);
        for (const SkinBonus& bonus : bonuses) {
            // The dot in bonus.field binds tighter than the .* operator, so the member pointer is
            // fetched first and then applied to skin.
            skin.*bonus.field = row.Float(bonus.column);
        }
        GameInfo::skinPackageDatas.emplace(row.id(), std::move(skin));
    });
}

// A played stage named or numbered from 0; other stages have no settings to fill.
Enums::Stage PlayedStage(const TableRow& row, const Column& column) {
    // Numbers here count from 0, unlike in RequiredStage: a cell of 2 means Stage3 here but Stage2
    // there. The range check is needed because a number can be given that belongs to no played
    // stage.
    const auto stage = row.MemberOrNumber<Enums::Stage>(column);
    if (stage < Enums::Stage::Stage1 || stage > Enums::Stage::Stage7) {
        throw row.Error(column, "only Stage1 to Stage7 are played");
    }
    return stage;
}

void ReadVisitorSkins(const DataBase& table) {
    const LocalizedColumn name(table, "Name");
    const Column skinCode(table, "SkinCode");
    const Column stageColumn(table, "Stage");
    const Column skinType(table, "SkinType");
    ForEachRow(table, [&](const TableRow& row) {
        DB::VisitorSkinData skin{std::to_string(row.id()), row.Localized(name), row.Text(skinCode)};
        // PlayedStage runs before the map is touched, so a refused stage adds no entry. For an
        // accepted one, the brackets create the entry if no other table has done so yet.
        DB::StageSettingData& stage = GameInfo::StageSettingInfo[PlayedStage(row, stageColumn)];
        // Only Normal and Vip have a list to go to. A row with another type, or with none, adds no
        // skin.
        const std::optional<DB::VisitorType> type = row.MemberOrNone<DB::VisitorType>(skinType);
        if (type == DB::VisitorType::Normal) {
            stage.VisitorNormalSkinData.push_back(std::move(skin));
        } else if (type == DB::VisitorType::Vip) {
            stage.VisitorVipSkinData.push_back(std::move(skin));
        }
    });
}

void ReadIAPs(const DataBase& table) {
    const Column productKey(table, "ProductKey");
    const Column type(table, "Type");
    const Column icon(table, "Icon");
    const LocalizedColumn name(table, "Name");
    const LocalizedColumn context(table, "Context");
    const LocalizedColumn percent(table, "Percent");
    const Column getMoney(table, "GetMoney");
    const Column getPassTicket(table, "GetPassTicket");
    const Column ride(table, "Ride");
    const Column adsOff(table, "AdsOff");
    ForEachRow(table, [&](const TableRow& row) {
        DB::IAPData data;
        data.num = row.id();
        // Keys that name no product all become Unknown and therefore compete for that single place
        // in IAPSetting.
        data.productKey = row.MemberOrNone<EProductName>(productKey).value_or(EProductName::Unknown);
        // Unlike the product key, the type has no fallback value here.
        data.type = row.Member<DB::IAPType>(type);
        data.icon = row.Text(icon);
        data.itemName = row.Localized(name);
        data.itemContext = row.Localized(context);
        data.percentInfoContext = row.Localized(percent);
        data.getMoney = row.Integer(getMoney);
        data.getPassTicket = row.Integer(getPassTicket);
        data.ride = row.Boolean(ride);
        data.adsRemove = row.Boolean(adsOff);
        const EProductName product = data.productKey;
        AddOnce(GameInfo::IAPSetting, product, std::move(data), row, productKey);
    });
}

void ReadRVItems(const DataBase& table) {
    const Column name(table, "Name");
    const Column rvType(table, "RvType");
    const Column icon(table, "icon");
    const LocalizedColumn uiTitle(table, "UITitle");
    const Column initDelay(table, "InitDelay");
    const Column idleRespawnTime(table, "IdleRespawnTime");
    const Column duration(table, "Duration");
    const Column postUseRespawnTime(table, "PostUseRespawnTime");
    const Column speedMultiplier(table, "Speed(multiply)");
    const Column getMoneyPercent(table, "GetMoneyPercent");
    const Column getCandyPercent(table, "GetCandyPercent");
    const Column rareChance(table, "SpecialChance");
    const Column rvCountDown(table, "RVCountDown");
    ForEachRow(table, [&](const TableRow& row) {
        DB::RvItemSettingData data;
        data.nameKey = row.Text(name);
        data.rvType = row.MemberOrNone<RVItemType>(rvType).value_or(RVItemType::None);
        data.icon = row.Text(icon);
        data.uiTitle = row.Localized(uiTitle, true);
        data.InitDelay = row.Positive(initDelay);
        data.IdleRespawnTime = row.Positive(idleRespawnTime);
        data.Duration = row.Positive(duration);
        data.PostUseRespawnTime = row.Positive(postUseRespawnTime);
        data.Speedmultiplier = row.PositiveFloat(speedMultiplier);
        data.GetMoneyPercent = row.PositiveFloat(getMoneyPercent);
        data.GetCandyPercent = row.PositiveFloat(getCandyPercent);
        data.SpecialChance = row.PositiveFloat(rareChance);
        data.RVCountDown = row.PositiveFloat(rvCountDown);
        // The key has to be a separate copy because data is moved in the same call. C++ does not
        // fix the order in which arguments are evaluated, so reading data.nameKey there could find
        // an emptied string.
        std::string key = data.nameKey;
        AddOnce(GameInfo::RvItemSetting, key, std::move(data), row, name);
    });
}

void ReadPassTicketCosts(const DataBase& table) {
    const Column type(table, "Type");
    const Column cost(table, "PassTicketCost");
    ForEachRow(table, [&](const TableRow& row) {
        // A type that names no purpose is filed as LevelUp and takes that purpose's place in the
        // map.
        const DB::PassTicketCostType purpose =
            row.MemberOrNone<DB::PassTicketCostType>(type).value_or(DB::PassTicketCostType::LevelUp);
        AddOnce(GameInfo::PassTicketCostInfo, purpose, DB::PassTicektCost{purpose, row.Integer(cost)}, row,
                type);
    });
}

// The columns of a stage's trigger table.
struct TriggerColumns {
    Column key;
    Column cost;
    Column exp;
    Column level;
    Column maxStarPoint;
    Column rewardMoney;
    Column rewardCandy;
    Column limitStarPoint;
    Column isCamMove;
    Column isOnlyArrow;
    NumberedColumns needKeys;
};

// Designated initialisers have to follow the order in which the struct declares its members, so a
// column added to TriggerColumns goes into the same position here.
TriggerColumns TriggerColumnsOf(const DataBase& table) {
    return {.key = {table, "TriggerKey"},
            .cost = {table, "Cost"},
            .exp = {table, "Exp"},
            .level = {table, "Level"},
            .maxStarPoint = {table, "MaxStarPoint"},
            .rewardMoney = {table, "RewardMoney"},
            .rewardCandy = {table, "RewardCandy"},
            .limitStarPoint = {table, "LimitStarPoint"},
            .isCamMove = {table, "isCamMove"},
            .isOnlyArrow = {table, "isOnlyArrow"},
            .needKeys = {table, "NeedTriggerKey", ""}};
}

// The needed keys in column order; "null" marks an unused column. An empty cell would name a pad that
// can never be paid, which would leave this pad waiting for ever.
std::vector<std::string> NeedKeys(const TableRow& row, NumberedColumns& columns) {
    // Collects views first and makes strings only on return, so nothing is allocated for unused
    // columns. The views point into the row's text and are used only while the row is at hand.
    std::array<std::string_view, kNeedKeyColumns> named;
    std::size_t count = 0;
    for (int number = 1; number <= kNeedKeyColumns; ++number) {
        const Column& column = columns(number);
        const std::string_view key = row.Cell(column);
        if (key.empty()) {
            throw row.Error(column, "an empty needed key (write null for none)");
        }
        if (key != "null") {
            // Gaps close up: with A, null, B and five more nulls the result is A, B, and count
            // ends at 2.
            named[count++] = key;
        }
    }
    // Each view is copied into a string of its own, so the result no longer depends on the table's
    // text.
    return {named.begin(), named.begin() + static_cast<std::ptrdiff_t>(count)};
}

void ReadLevel(const TableRow& row, const TriggerColumns& columns, DB::StageSettingData& stage) {
    const int level = row.Positive(columns.level);
    // Level 0 marks a trigger row that defines no level. Every trigger row passes through here,
    // whether it sets a level or not.
    if (level == 0) {
        return;
    }
    DB::LevelSetting setting{row.Text(columns.key), row.Positive(columns.maxStarPoint),
                             row.Positive(columns.rewardMoney), row.Positive(columns.rewardCandy)};
    AddOnce(stage.LevelInfo, level, std::move(setting), row, columns.level);
    // Counts the levels added rather than keeping the highest number, so levels 1, 2, 3 and levels
    // 1, 2, 5 both add 3. The count matches the last level only when the levels run from 1 without
    // a gap.
    ++stage.MaxLevel;
}

// Gives the row's star point limit to the areas its key mentions.
void ReadAreas(const TableRow& row, const TriggerColumns& columns, DB::StageSettingData& stage) {
    const std::string_view key = row.Cell(columns.key);
    for (const auto& area : platform::Enum<Area>::Members()) {
        // The name may stand anywhere in the key, so one key can match several areas, also when
        // one area's name is part of another's. Each match is given the same points.
        if (area.value == Area::None || key.find(area.name) == std::string_view::npos) {
            continue;
        }
        // The limit is read only once an area has matched, and a limit of 0 leaves that area out
        // of AreaInfo.
        if (const int points = row.Positive(columns.limitStarPoint); points > 0) {
            AddOnce(stage.AreaInfo, area.value, points, row, columns.limitStarPoint);
        }
    }
}

// Keys shaped as work type, worker number, "_" and a pad suffix (CleanWorker01_Lv1) file their needed keys
// under that worker slot; keys of any other shape leave the slots alone.
void ReadWorkerNeeds(const TableRow& row, const TriggerColumns& columns,
                     const std::vector<std::string>& needkey, DB::StageSettingData& stage) {
    const std::string_view key = row.Cell(columns.key);
    const std::size_t underscore = key.find('_');
    const std::size_t worker = key.find("Worker");
    // The order check protects the lengths computed below: with "Worker" after the underscore, the
    // unsigned subtraction underscore - worker would wrap round.
    if (worker == std::string_view::npos || underscore == std::string_view::npos || worker > underscore) {
        return;
    }
    // In CleanWorker01_Lv1, "Worker" starts at 5 and the underscore is at 13, so the parts are
    // Clean, Worker01 and Lv1. Without a second underscore, find returns npos, the length becomes
    // huge and substr stops at the end of the key; with one, the suffix ends before it.
    const std::string_view suffix =
        key.substr(underscore + 1, key.find('_', underscore + 1) - underscore - 1);
    const auto type = platform::Enum<Enums::WorkType>::Parse(key.substr(0, worker));
    const auto count = platform::Enum<Enums::WorkCount>::Parse(key.substr(worker, underscore - worker));
    const auto trigger = platform::Enum<Azurel::TriggerType>::Parse("_" + std::string(suffix));
    // All three parts have to parse before the brackets in the next step run, otherwise they would
    // create a worker slot for a key that is not a worker's.
    if (type && count && trigger) {
        stage.WorkerInfo[{*type, *count}].workerNeedKey.emplace(*trigger, needkey);
    }
}

// The keys the stage's triggers hold, once their list has room for `rows` more, so that the keys stay
// where they lie while a table is read.
CSVParse::KeySet HeldTriggerKeys(DB::StageSettingData& stage, int rows) {
    // Room has to be made before any key is inserted. A later reallocation would move the strings,
    // and with them the characters of short keys.
    stage.TriggerInfo.reserve(stage.TriggerInfo.size() + static_cast<std::size_t>(rows));
    // Sized by capacity, which may exceed the reserved amount, so the set is made for as many keys
    // as the list can hold without moving.
    CSVParse::KeySet keys(stage.TriggerInfo.capacity());
    // Enters the keys already held, so that a key repeated from an earlier table is noticed as
    // well as one repeated within this table.
    for (const auto& [key, info] : stage.TriggerInfo) {
        keys.Insert(key);
    }
    return keys;
}

// Reads one pad and passes the same row to the level, area and worker readers, which pick out what
// concerns them. The caller must have reserved room in TriggerInfo, because keys refers to strings
// stored there.
void ReadTrigger(const TableRow& row, TriggerColumns& columns, DB::StageSettingData& stage,
                 CSVParse::KeySet& keys) {
    DB::TriggerInfoData data;
    data.triggerKeys = row.Text(columns.key);
    data.cost = row.Positive(columns.cost);
    data.exp = row.Positive(columns.exp);
    ReadLevel(row, columns, stage);
    ReadAreas(row, columns, stage);
    data.isCamMove = row.BooleanOrFalse(columns.isCamMove);
    data.isOnlyArrow = row.BooleanOrFalse(columns.isOnlyArrow);
    data.needkey = NeedKeys(row, columns.needKeys);
    // Has to come before the record is stored, since data.needkey is moved away with it.
    ReadWorkerNeeds(row, columns, data.needkey, stage);
    // The pair initialises first before second, so the key is copied out of data before data is
    // moved, and both halves hold it.
    stage.TriggerInfo.emplace_back(data.triggerKeys, std::move(data));
    // The key is inserted from its final place in the list, not from a local string that would
    // soon be gone. If it is already known, the new entry is taken off again before the error is
    // thrown.
    if (!keys.Insert(stage.TriggerInfo.back().first)) {
        stage.TriggerInfo.pop_back();
        throw row.Error(columns.key, "this key is given twice");
    }
}

void ReadTriggers(const DataBase& table, DB::StageSettingData& stage) {
    TriggerColumns columns = TriggerColumnsOf(table);
    // Reserving table.Count() places is enough because each row adds at most one trigger.
    CSVParse::KeySet keys = HeldTriggerKeys(stage, table.Count());
    ForEachRow(table, [&](const TableRow& row) { ReadTrigger(row, columns, stage, keys); });
}

// Reads levels 0 to maxLevel inclusive, so a maxLevel of 3 gives four values and the index is the
// level. The caller passes the TableRow method to use, which decides how a cell is turned into a
// number.
std::vector<int> PerLevel(const TableRow& row, int maxLevel, NumberedColumns& columns,
                          int (TableRow::*read)(const Column&) const) {
    std::vector<int> values;
    // A negative maxLevel such as -5 would turn into a huge size when cast; max makes it 0, and
    // the loop then adds nothing.
    values.reserve(static_cast<std::size_t>(std::max(maxLevel + 1, 0)));
    for (int level = 0; level <= maxLevel; ++level) {
        values.push_back((row.*read)(columns(level)));
    }
    return values;
}

// The columns of a stage's facility table.
struct FacilityColumns {
    Column key;
    Column maxLevel;
    NumberedColumns incomes;
    NumberedColumns premiumIncomes;
    NumberedColumns maintenanceCycles;
    NumberedColumns failureProbabilities;
    Column maxRentalObj;
};

FacilityColumns FacilityColumnsOf(const DataBase& table) {
    return {.key = {table, "FacilityKey"},
            .maxLevel = {table, "MaxLevel"},
            .incomes = {table, "Lv", "_Income"},
            .premiumIncomes = {table, "Lv", "_Pr_Income"},
            .maintenanceCycles = {table, "Lv", "_MaintenanceCycle"},
            .failureProbabilities = {table, "Lv", "_FailureProbability"},
            .maxRentalObj = {table, "MaxRentalObj"}};
}

void ReadFacility(const TableRow& row, FacilityColumns& columns, DB::StageSettingData& stage) {
    const std::optional<FacilityKeys> key = row.MemberOrNone<FacilityKeys>(columns.key);
    if (!key) {
        // A facility the game does not know cannot be built, but a typo in a key must not vanish unseen.
        if (!row.Cell(columns.key).empty()) {
            // Error is used here only to build the message with its place in the table; nothing is
            // thrown, and reading goes on with the next row.
            platform::Log::Warning(
                std::string(row.Error(columns.key, "names no facility; the row is skipped").what()));
        }
        return;
    }
    DB::FacilityInfo info;
    // This number decides how many level columns are read below. If it gives 0, only level 0 is
    // read.
    info.maxLevel = row.IntegerOrZero(columns.maxLevel);
    info.income = PerLevel(row, info.maxLevel, columns.incomes, &TableRow::IntegerOrZero);
    // Level 0 has no premium variant, so its income is 0 and its column is not read.
    info.pr_Income.reserve(info.income.size());
    // The leading 0 keeps the index equal to the level, as in income: with maxLevel 2 the list is
    // 0, Lv1, Lv2.
    info.pr_Income.push_back(0);
    for (int level = 1; level <= info.maxLevel; ++level) {
        info.pr_Income.push_back(row.IntegerOrZero(columns.premiumIncomes(level)));
    }
    info.maintenaceCycle = PerLevel(row, info.maxLevel, columns.maintenanceCycles, &TableRow::Integer);
    info.failureProbability = PerLevel(row, info.maxLevel, columns.failureProbabilities, &TableRow::Integer);
    info.maxRentalObj = row.Integer(columns.maxRentalObj);
    AddOnce(stage.FacilityInfo, *key, std::move(info), row, columns.key);
}

void ReadFacilities(const DataBase& table, DB::StageSettingData& stage) {
    FacilityColumns columns = FacilityColumnsOf(table);
    stage.FacilityInfo.reserve(stage.FacilityInfo.size() + static_cast<std::size_t>(table.Count()));
    ForEachRow(table, [&](const TableRow& row) { ReadFacility(row, columns, stage); });
}

// The stage a stage table belongs to: the part of its name before the first underscore.
Enums::Stage StageOf(CSV csv) {
    const std::string name = platform::Enum<CSV>::Name(csv);
    return *platform::Enum<Enums::Stage>::Parse(name.substr(0, name.find('_')));
}

}  // namespace

// Routes the shared tables through the switch; whatever is left is taken to be a stage table and
// is added to its stage's record.
void GameInfo::SetSetting(const CSVParse::DataBase& table, CSV csv) {
    switch (csv) {
        case CSV::TutorialSetting:
            return ReadTutorials(table);
        case CSV::Localazation:
            return ReadLocalizations(table);
        case CSV::PlayerUpgradeInfo:
            return ReadPlayerUpgrades(table);
        case CSV::WorkerSetting:
            return ReadWorkerSettings(table);
        case CSV::WorkerUpgradeInfo:
            return ReadWorkerUpgrades(table);
        case CSV::SkinSetting_Player:
            return ReadPlayerSkins(table);
        case CSV::SkinSetting_Visitor:
            return ReadVisitorSkins(table);
        case CSV::IAP:
            return ReadIAPs(table);
        case CSV::RVItem:
            return ReadRVItems(table);
        case CSV::PassTicketCost:
            return ReadPassTicketCosts(table);
        default:
            break;
    }
    DB::StageSettingData& stage = StageSettingInfo[StageOf(csv)];
    // Relies on the order of the CSV enum: among the stage tables, the trigger tables come up to
    // Stage7_TriggerInfo and the facility tables after it. A stage table inserted on the wrong
    // side would go to the wrong reader.
    if (csv <= CSV::Stage7_TriggerInfo) {
        return ReadTriggers(table, stage);
    }
    ReadFacilities(table, stage);
}

// Empties every static container of the class, including the hire lines. A container added to
// GameInfo has to be cleared here too, or its old rows would mix with those of the next read.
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
    // at() throws for a stage without settings, whereas brackets would quietly add an empty stage.
    return StageSettingInfo.at(DB::DataManager::user.SelectedStage).FacilityInfo.at(key).maxRentalObj;
}

std::vector<int> GameInfo::GetInComeMoney(FacilityKeys key, BuildingProductType type) {
    // find is used so that asking about a stage that has not been read neither throws nor adds an
    // entry.
    const auto settings = StageSettingInfo.find(DB::DataManager::user.SelectedStage);
    if (settings == StageSettingInfo.end()) {
        return {};
    }
    const auto facility = settings->second.FacilityInfo.find(key);
    if (facility == settings->second.FacilityInfo.end()) {
        return {};
    }
    // The lists are returned as copies. A type without a case leaves the switch and reaches the
    // empty list below.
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
    // An upgrade the player has no saved level for counts as level 0, which is the first row of
    // its list.
    const int level = saved != levels.end() ? saved->second : 0;
    const std::vector<DB::UpgradeData>& rows = PlayerUpgradeInfo[upgrade];
    // For an upgrade without rows the list is empty, so even level 0 fails this check and is
    // logged. The negative test has to come first, because the level is later cast to an unsigned
    // index.
    if (level < 0 || level >= static_cast<int>(rows.size())) {
        platform::Log::Error("[GameInfo] " + platform::Enum<Enums::Upgrade>::Name(upgrade) + " level " +
                             std::to_string(level) + " has no row in the upgrade table; it counts as 0.");
        return 0;
    }
    const float value = rows[static_cast<std::size_t>(level)].Value;
    return value > 0 ? value : 0;
}

float GameInfo::GetUpgradeValueByPercent(Enums::Upgrade upgrade) {
    // A value of 25 gives 1.25. A value of 0, which also stands for an unlisted level, gives 1 and
    // so leaves the multiplied amount unchanged.
    return 1 + GetUpgradeValue(upgrade) / 100;
}

}  // namespace TALMERIX
