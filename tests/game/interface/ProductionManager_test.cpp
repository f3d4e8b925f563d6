#include "game/interface/ProductionManager.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "platform/core/loop/Engine.h"
#include "tests/support/SaveFixture.h"

namespace {

using TALMERIX::ProductionManager;
using TALMERIX::DB::DataManager;

class OrderCheckTest : public testing_support::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine_ = std::make_unique<platform::Engine>();
        DataManager::user.SelectedStage = Enums::Stage::Stage1;
        DataManager::stageDataDic[Enums::Stage::Stage1].buildingDatas[FacilityKeys::KidsRide01].Level = -1;
    }
    void TearDown() override {
        engine_.reset();
        DataManager::stageDataDic.clear();
        SaveTest::TearDown();
    }
    // The director's order after the stage start's check of `order`.
    static int CheckedOrder(int order) {
        ProductionManager& director = ProductionManager::Instance();
        director.tutorialOrder = order;
        director.OrderCheck();
        return director.tutorialOrder;
    }
    static void BuildKidsRide() {
        DataManager::stageDataDic[Enums::Stage::Stage1].buildingDatas[FacilityKeys::KidsRide01].Level = 0;
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

// A player who stopped with the tutorial at its sixth step comes back in a new process: the data boot
// reads the step from the tutorial file, the stage's director starts from it and the stage start keeps it.
TEST_F(OrderCheckTest, TheDirectorStartsFromTheStepTheTutorialFileHolds) {
    PlantJson("Tutorial", R"({"TutorialCount":6,"GoodsShopTutorial":false,"SnackShopTutorial":false})");
    const int code = RunInChild([] {
        DataManager::Instance();
        ProductionManager& director = ProductionManager::Instance();
        if (director.tutorialOrder != 6) {
            return 1;
        }
        director.OrderCheck();
        return director.tutorialOrder == 6 ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: the director did not start from the saved step, 2: the stage start moved it";
}

TEST_F(OrderCheckTest, AVisitStepLeftHalfDoneStepsBackToTheBuildWhileTheRideIsNotBuilt) {
    EXPECT_EQ(CheckedOrder(3), 1);
    EXPECT_NE(SavedJson("Tutorial"), std::nullopt);
    EXPECT_EQ(DataManager::tutorialData.TutorialCount, 1);
}

TEST_F(OrderCheckTest, WithTheRideBuiltTheVisitStepIsEnteredAgainAndSaved) {
    BuildKidsRide();
    EXPECT_EQ(CheckedOrder(3), 2);
    EXPECT_EQ(DataManager::tutorialData.TutorialCount, 2);
    EXPECT_NE(SavedJson("Tutorial"), std::nullopt);
}

TEST_F(OrderCheckTest, OtherStepsAreLeftAsTheyAreAndNothingIsWritten) {
    for (const int order : {1, 4, 5, 8}) {
        EXPECT_EQ(CheckedOrder(order), order);
    }
    EXPECT_EQ(SavedJson("Tutorial"), std::nullopt);
}

}  // namespace
