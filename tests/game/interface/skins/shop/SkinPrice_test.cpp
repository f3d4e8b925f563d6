/*
 * Checks the static helpers that turn a skin row and the user's progress into a ticket price, a
 * video count, a stage label and a yes or no on whether a stage is reached. The price runs over a
 * table of parameters, while the rest are direct calls. Only the stage check sets shared state,
 * the static user record, and it resets that record itself.
 */
#include "game/interface/skins/shop/SkinPrice.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"

namespace {

using TALMERIX::UI::SkinPrice;

struct PriceCase {
    int costPassTicket;
    int videos;
    int expected;
};

class PassTicketPriceTest : public testing::TestWithParam<PriceCase> {};

// Each watched video takes three tickets off the price; a price never goes below 0.
TEST_P(PassTicketPriceTest, WatchedVideosLowerThePriceDownToZero) {
    TALMERIX::DB::PlayerSkinData skin;
    skin.costPassTicket = GetParam().costPassTicket;
    // The reduction per video is an argument, so the helper can be checked without a shop or a
    // user record.
    EXPECT_EQ(SkinPrice::PassTicketPrice(skin, GetParam().videos, SkinPrice::kPassTicketCost),
              GetParam().expected);
}

// Three videos take 3 * 3 = 9 off 20 and leave 11. Two videos would take 5 to -1, which is clamped
// to 0, and a price of 0 stays 0 however many videos were watched.
INSTANTIATE_TEST_SUITE_P(Prices, PassTicketPriceTest,
                         testing::Values(PriceCase{20, 0, 20}, PriceCase{20, 3, 11}, PriceCase{5, 1, 2},
                                         PriceCase{5, 2, 0}, PriceCase{0, 4, 0}));

TEST(SkinPriceTest, TheVideoProgressReadsWatchedOverNeeded) {
    EXPECT_EQ(SkinPrice::VideoProgress(0, 4), "0/4");
    EXPECT_EQ(SkinPrice::VideoProgress(3, 4), "3/4");
}

TEST(SkinPriceTest, TheRequiredStageReadsAsUpperCaseWordAndNumber) {
    EXPECT_EQ(SkinPrice::RequireLabel(Enums::Stage::Stage3), "STAGE 3");
    EXPECT_EQ(SkinPrice::RequireLabel(Enums::Stage::Stage7), "STAGE 7");
}

TEST(SkinPriceTest, AStageIsReachedAtOrBeforeTheFurthestStage) {
    // With Stage3 as the furthest stage the bound is inclusive: Stage2 and Stage3 count as
    // reached, Stage4 does not.
    TALMERIX::DB::DataManager::user.progressStage = Enums::Stage::Stage3;
    EXPECT_TRUE(SkinPrice::StageReached(Enums::Stage::Stage2));
    EXPECT_TRUE(SkinPrice::StageReached(Enums::Stage::Stage3));
    EXPECT_FALSE(SkinPrice::StageReached(Enums::Stage::Stage4));
    // The expectations above are non-fatal, so this reset runs even when one of them fails and no
    // progress leaks into later tests.
    TALMERIX::DB::DataManager::user = TALMERIX::DB::User{};
}

}  // namespace
