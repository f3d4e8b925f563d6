/*
 * Pins the names, order and numbers of the game's enums as the Enum helper reports them. Names are
 * parsed back into values and values are turned into names, so a renamed or moved member shows up
 * here. This matters because names serve as save keys and numbers can stand in table cells.
 */
#include "game/data/vocabulary/Enums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/runtime/records/Enum.h"

namespace {

using platform::Enum;

TEST(EnumsTest, StageCountIsThePlaceOfEndNotTheMemberCount) {
    const std::vector<Enums::Stage> values = Enum<Enums::Stage>::Values();
    const auto end = std::find(values.begin(), values.end(), Enums::Stage::End);
    // End sits at index 7 of 9 members, so the stage count leaves out End itself and the one
    // member after it.
    EXPECT_EQ(end - values.begin(), kStageCount);
    EXPECT_EQ(kStageCount, 7);
    EXPECT_EQ(Enum<Enums::Stage>::Count(), 9u);
}

TEST(EnumsTest, StageNamesAreSceneNamesAndSaveKeys) {
    EXPECT_EQ(Enum<Enums::Stage>::Name(Enums::Stage::Stage1), "Stage1");
    EXPECT_EQ(Enum<Enums::Stage>::Name(Enums::Stage::Stage7), "Stage7");
    EXPECT_EQ(Enum<Enums::Stage>::Parse("Stage8"), Enums::Stage::Stage8);
    // Parsing respects letter case, and an unknown name gives no value instead of an error.
    EXPECT_EQ(Enum<Enums::Stage>::Parse("stage1"), std::nullopt);
}

TEST(EnumsTest, WorkerAndUpgradeNamesAndValues) {
    EXPECT_EQ(Enum<Enums::WorkType>::Names(),
              (std::vector<std::string_view>{"None", "Staff", "Clean", "Repair", "Delivery", "Serve"}));
    EXPECT_EQ(Enum<Enums::WorkCount>::Parse("Worker03"), Enums::WorkCount::Worker03);
    // The values count from 0, so Worker03 is 2.
    EXPECT_EQ(static_cast<int>(Enums::WorkCount::Worker03), 2);
    EXPECT_EQ(Enum<Enums::Upgrade>::Names(),
              (std::vector<std::string_view>{"MoveSpeed", "Income", "MaintenanceSpeed", "Lucky"}));
}

TEST(EnumsTest, FacilityKeysAreNotConsecutiveByKind) {
    EXPECT_EQ(Enum<FacilityKeys>::Count(), 28u);
    // SnackShop is 19 but SnackShop02 is 27, so a key's number cannot be worked out from its kind.
    EXPECT_EQ(Enum<FacilityKeys>::Parse("SnackShop02"), static_cast<FacilityKeys>(27));
    EXPECT_EQ(Enum<FacilityKeys>::Name(static_cast<FacilityKeys>(19)), "SnackShop");
    EXPECT_EQ(Enum<FacilityKeys>::Name(static_cast<FacilityKeys>(24)), "MainPlace");
    EXPECT_EQ(Enum<FacilityKeys>::Parse("GoodsShop_03"), static_cast<FacilityKeys>(23));
    // Every value names exactly one member, so a save keyed by names reads back to the same values.
    for (const FacilityKeys key : Enum<FacilityKeys>::Values()) {
        EXPECT_EQ(Enum<FacilityKeys>::Parse(Enum<FacilityKeys>::Name(key)), key);
    }
}

TEST(EnumsTest, TriggerTypeNamesFormTheKeySuffixes) {
    using TALMERIX::Azurel::TriggerType;
    // The leading underscore belongs to the name.
    EXPECT_EQ(Enum<TriggerType>::Name(TriggerType::_Unlock), "_Unlock");
    EXPECT_EQ(Enum<TriggerType>::Parse("Area03_Unlock"), static_cast<TriggerType>(11));
    EXPECT_EQ(Enum<TriggerType>::Parse("Area_0"), static_cast<TriggerType>(13));
    EXPECT_EQ(Enum<TriggerType>::Count(), 14u);
}

}  // namespace
