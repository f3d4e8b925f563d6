/*
 * LevelUp stores its argument as the model index, takes a locked building to level 0 and stops at
 * level 2.
 */
#include "game/data/saves/BuildingData.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::DB::BuildingData;

TEST(BuildingDataTest, LevelUpUnlocksAndStopsAtTwo) {
    BuildingData building;
    EXPECT_TRUE(building.Islocked());
    building.LevelUp(1);
    EXPECT_EQ(building.Level, 0);
    EXPECT_EQ(building.ModelingIndex, 1);
    EXPECT_FALSE(building.Islocked());
    building.Level = 2;
    building.LevelUp(3);
    EXPECT_EQ(building.Level, 2);
    EXPECT_EQ(building.ModelingIndex, 3);
    // One step up from -5 would still be negative; the result must be 0.
    building.Level = -5;
    building.LevelUp(0);
    EXPECT_EQ(building.Level, 0);
}

}  // namespace
