#include <vector>

#include <gtest/gtest.h>

#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/income/MoneyMeshScaleController.h"
#include "game/park/income/PileCollector.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::BuildingMoneySpawner;
using TALMERIX::Component::GameObjects::Buildings::MoneyMeshScaleController;

struct PayCase {
    int pile;
    int paid;
};

// At the income factor 1.15 a pile pays its amount times the factor, cut toward zero.
TEST(MoneyPileTest, APilePaysItsAmountTimesTheIncomeFactorCutTowardZero) {
    for (const PayCase& c : std::vector<PayCase>{{7, 8}, {6, 6}, {1000, 1150}, {1, 1}, {0, 0}}) {
        EXPECT_EQ(BuildingMoneySpawner::Collected(c.pile, 1.15f), c.paid) << "pile " << c.pile;
    }
    EXPECT_EQ(BuildingMoneySpawner::Collected(40, 1.0f), 40);
}

TEST(MoneyPileTest, MoneyIsSpreadOverTheMeshesFirstOnesFirst) {
    EXPECT_EQ(MoneyMeshScaleController::Counts(7, 3), (std::vector<int>{3, 2, 2}));
    EXPECT_EQ(MoneyMeshScaleController::Counts(2, 3), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(MoneyMeshScaleController::Counts(300, 3), (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(MoneyMeshScaleController::Counts(5, 0), std::vector<int>{});
}

struct CoinCase {
    int shown;
    int coins;
};

// The coins flown follow the amount shown (3 units of height per unit of money), 1 to 6.
TEST(MoneyPileTest, ACollectionFliesOneCoinPerUnitShownUpToSix) {
    for (const CoinCase& c : std::vector<CoinCase>{{1, 1}, {2, 2}, {4, 4}, {6, 6}, {300, 6}}) {
        const float height = MoneyMeshScaleController::SCALE_FACTOR * static_cast<float>(c.shown);
        EXPECT_EQ(BuildingMoneySpawner::CoinCount(height, 1, 6), c.coins) << "shown " << c.shown;
    }
}

// Standing 0.15 s, stepping off and coming back: the pile is collected once 0.05 s more have passed.
TEST(MoneyPileTest, StandingTimeCarriesOverWhenTheAvatarStepsOff) {
    PileCollector collector;
    EXPECT_FALSE(collector.Step(0.15f));
    EXPECT_FALSE(collector.Step(0.049f)) << "just short of 0.05 s after the return";
    EXPECT_TRUE(collector.Step(0.002f));
    EXPECT_FLOAT_EQ(collector._timer, 0.0f) << "the next collection counts from zero";
    EXPECT_FALSE(collector.Step(0.1f));
}

}  // namespace
