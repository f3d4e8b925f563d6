/*
 * Keeps the player's currencies and star progress and limits values read from a save. Reading and
 * changing stage money goes through MoneyAt, which checks the index and pads the list; the
 * currency setters store first and notify afterwards, so a listener reads the new amount. Star
 * queries fall back to defaults without adding an entry, while GetStarPoint and LevelUp reach
 * theirs through SelectedStar, which creates it. LevelUp writes the whole record, so it also saves
 * currency changes made before it.
 */
#include "game/data/saves/User.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/saves/LocalDatabase.h"
#include "game/data/saves/RangeClamp.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"

namespace TALMERIX::DB {

std::vector<float>& User::stageMoney() {
    // The list only grows here: one with three entries gains four zeros and keeps its first three,
    // and a longer one is left alone.
    if (stageMoneys.size() < static_cast<std::size_t>(kStageCount)) {
        // A list from an older or shortened file would otherwise be read past its end.
        stageMoneys.resize(kStageCount, 0.0f);
    }
    return stageMoneys;
}

float User::StageMoney() {
    const float* money = MoneyAt(static_cast<int>(SelectedStage));
    return money != nullptr ? *money : 0.0f;
}

void User::set_StageMoney(float value) {
    SetAmount(GoodsType::Gold, value);
    Refresh(GoodsType::Gold);
}

void User::set_PassTicket(float value) {
    SetAmount(GoodsType::PassTicket, value);
    Refresh(GoodsType::PassTicket);
}

void User::set_Candy(float value) {
    SetAmount(GoodsType::Candy, value);
    if (OnCandyCountChanged) {
        OnCandyCountChanged();
    }
    Refresh(GoodsType::Candy);
}

void User::AddMoney(int amount) {
    set_StageMoney(StageMoney() + static_cast<float>(amount));
}

void User::SetMoney(int amount) {
    // The amount is added to the balance of progressStage, not SelectedStage, so StageMoney()
    // stays the same when the two differ. The HUD is told either way.
    if (float* money = MoneyAt(static_cast<int>(progressStage))) {
        *money += static_cast<float>(amount);
    }
    Refresh(GoodsType::Gold);
}

void User::SetNextStageMoney(int stage, int reward) {
    if (float* money = MoneyAt(stage)) {
        *money += static_cast<float>(reward);
    }
}

int User::StageLevel() const {
    const auto entry = stageStarData.find(SelectedStage);
    return entry != stageStarData.end() ? entry->second.StarLevel : 1;
}

int User::StagePoint() const {
    const auto entry = stageStarData.find(SelectedStage);
    return entry != stageStarData.end() ? entry->second.StarPoint : 0;
}

int User::StageMaxPoint() const {
    const auto setting = GameInfo::StageSettingInfo.find(SelectedStage);
    if (setting == GameInfo::StageSettingInfo.end()) {
        return 2;
    }
    // The row is looked up by star level, so a stage without a star entry uses the row for level
    // 1.
    const auto row = setting->second.LevelInfo.find(StageLevel());
    return row != setting->second.LevelInfo.end() ? row->second.MaxStarPoint : 2;
}

void User::GetStarPoint(int points) {
    const auto setting = GameInfo::StageSettingInfo.find(SelectedStage);
    // A stage without settings gets a last level of 0; as star levels start at 1, its points are
    // then dropped.
    const int maxLevel = setting != GameInfo::StageSettingInfo.end() ? setting->second.MaxLevel : 0;
    if (StageLevel() < maxLevel) {
        SelectedStar().StarPoint += points;
    }
}

void User::LevelUp() {
    // A stage without an entry goes from the default 1 to 2, in line with what StageLevel()
    // answered before.
    SelectedStar().StarLevel += 1;
    // Passing false writes the record without running OnValueChanged; if the write fails, the new
    // level still stands in memory.
    LocalDatabase::SetData(DataCollection::User, *this, false);
}

int User::ClampToKnownRanges() {
    int clamped = ClampStage(progressStage, "progressStage") + ClampStage(SelectedStage, "SelectedStage");
    // An empty list would give -1, so max keeps the upper bound at 0, because std::clamp needs its
    // bounds in order. With three skins the last position is 2, and a stored 5 becomes 2.
    const int lastSkin = std::max(0, static_cast<int>(userHasSkinList.size()) - 1);
    if (currentSkinNum < 0 || currentSkinNum > lastSkin) {
        const int inRange = std::clamp(currentSkinNum, 0, lastSkin);
        platform::Log::Error("[User] currentSkinNum " + std::to_string(currentSkinNum) +
                             " is not a skin of the list; it becomes " + std::to_string(inRange) + ".");
        currentSkinNum = inRange;
        ++clamped;
    }
    if (stageMoneys.size() > static_cast<std::size_t>(kStageCount)) {
        platform::Log::Error("[User] stageMoneys holds " + std::to_string(stageMoneys.size()) +
                             " entries; only the first " + std::to_string(kStageCount) + " are stages.");
        // Cutting off the surplus counts as one change however many entries go, and it comes
        // before the loop so that dropped entries are not clamped and logged one by one.
        stageMoneys.resize(kStageCount);
        ++clamped;
    }
    for (std::size_t s = 0; s < stageMoneys.size(); ++s) {
        clamped += ClampAmount(stageMoneys[s], "stageMoneys[" + std::to_string(s) + "]");
    }
    clamped += ClampAmount(passTicket, "passTicket") + ClampAmount(candy, "candy");
    for (auto& [upgrade, level] : UpgradeLevelInfo) {
        clamped +=
            ClampAtLeast(level, 0, "UpgradeLevelInfo." + platform::Enum<Enums::Upgrade>::Name(upgrade));
    }
    for (auto& [stage, star] : stageStarData) {
        const std::string name = "stageStarData." + platform::Enum<Enums::Stage>::Name(stage);
        clamped += ClampAtLeast(star.StarLevel, 1, name + ".StarLevel");
        clamped += ClampAtLeast(star.StarPoint, 0, name + ".StarPoint");
    }
    return clamped;
}

void User::SetAmount(GoodsType type, float amount) {
    switch (type) {
        case GoodsType::Candy:
            candy = amount;
            break;
        case GoodsType::PassTicket:
            passTicket = amount;
            break;
        case GoodsType::Gold:
            if (float* money = MoneyAt(static_cast<int>(SelectedStage))) {
                *money = amount;
            }
            break;
        case GoodsType::Video:
            break;
    }
}

void User::Refresh(GoodsType type) const {
    if (HudCounterChanged) {
        HudCounterChanged(type);
    }
}

// The money of a played stage; an index outside them is logged and answers nothing, where it once
// read or wrote past the list.
float* User::MoneyAt(int stage) {
    if (stage < 0 || stage >= kStageCount) {
        platform::Log::Error("[User] There is no stage money at index " + std::to_string(stage) + ".");
        return nullptr;
    }
    // The pointer leads into the vector, so it holds only until the list is next resized.
    return &stageMoney()[static_cast<std::size_t>(stage)];
}

// Creates the selected stage's star entry when it has none, where a missing entry once stopped the
// star-point and level-up steps.
User::StageStarData& User::SelectedStar() {
    // A new entry starts at level 1 with 0 points. The ordered map keeps its entries in a vector,
    // so adding another stage can invalidate a reference obtained earlier.
    return stageStarData[SelectedStage];
}

bool User::ClampStage(Enums::Stage& stage, const char* member) {
    const int value = static_cast<int>(stage);
    const int clamped = std::clamp(value, 0, kStageCount - 1);
    if (clamped == value) {
        return false;
    }
    stage = static_cast<Enums::Stage>(clamped);
    platform::Log::Error("[User] " + std::string(member) + " " + std::to_string(value) +
                         " is not a played stage; it becomes " + platform::Enum<Enums::Stage>::Name(stage) +
                         ".");
    return true;
}

bool User::ClampAmount(float& amount, const std::string& member) {
    // The finite check is needed because infinity also passes >= 0. NaN, infinities and negative
    // amounts become 0, while large finite amounts are kept.
    if (std::isfinite(amount) && amount >= 0.0f) {
        return false;
    }
    platform::Log::Error("[User] " + member + " " + platform::Number::ToString(amount) +
                         " is not an amount; it becomes 0.");
    amount = 0.0f;
    return true;
}

bool User::ClampAtLeast(int& value, int least, const std::string& member) {
    return RangeClamp::AtLeast(value, least, "[User] " + member);
}

}  // namespace TALMERIX::DB
