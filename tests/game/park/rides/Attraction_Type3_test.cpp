/*
 * Tests a ride that seats visitors one by one, starts when its seats are full and lets the batch
 * walk out in turn, along with the rule for how many riders cheer. Board fills seats through
 * Attraction_Entrance; the tests then call Attraction_Exit themselves instead of waiting for the
 * ride to finish. An index in the returned rider list is also the seat index, which the checks on
 * seats and leaving order rely on. Uses are counted by the maintenance component that SetUp puts
 * on the facility's root.
 */
#include "game/park/rides/Attraction_Type3.h"

#include <gtest/gtest.h>

#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/rides/BatchCheer.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::Attraction::Attraction_Type3;
using TALMERIX::Attraction::BatchCheer;
using TALMERIX::Maintenance::MaintenanceSystem;
using Status = FacilityAttraction::Status;

TEST(BatchCheerTest, FourInTenRidersCheerAndAtLeastOne) {
    // Four tenths are cut down to a whole number, with a floor of 1: 2 riders give 0.8 and so 1, 7
    // give 2.8 and so 2, 8 give 3.2 and so 3.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2},
                                                    {6, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4}};
    for (const auto& [riders, cheering] : cases) {
        EXPECT_EQ(BatchCheer::Count(riders), cheering) << riders << " riders";
    }
}

// A drop tower of four seats at level 0 (six at level 1), with its breakdowns counted; riders sit at once
// and walk out along a one-second exit line.
class SeatedBatchTest : public testing_support::RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        Layout layout;
        layout.key = FacilityKeys::KidsDropTower01;
        layout.level = 0;
        layout.kind = [this](platform::GameObject& model) {
            ride_ = model.AddComponent<Attraction_Type3>();
            // One entry per level; the facility is built at level 0, so 4 is the batch size and
            // matches the four seats below.
            ride_->_maximumPeople = {4, 6, 8};
            ride_->ExitWalkTime = 1.0f;
            ride_->Exit_WalkLine = Points(*Root(model), "Exit", {{0, 0, -5}, {0, 0, -8}});
            ride_->seats.level0 =
                Points(ModelOf(model, 0, 0), "Seat", {{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}});
        };
        layout.root = [this](platform::GameObject& root) {
            system_ = root.AddComponent<MaintenanceSystem>();
        };
        parts_ = Make(layout);
    }

    // Seats riders in call order without running a frame in between. A count of 4 fills the tower
    // and starts the ride, so tests of a waiting batch pass 3.
    std::vector<VisitorUnit*> Board(int count) {
        std::vector<VisitorUnit*> riders;
        for (int i = 0; i < count; ++i) {
            riders.push_back(&Visitor("Rider" + std::to_string(i)));
            ride_->Attraction_Entrance(*riders.back());
        }
        return riders;
    }

    Attraction_Type3* ride_ = nullptr;
    MaintenanceSystem* system_ = nullptr;
    Parts parts_;
};

TEST_F(SeatedBatchTest, TheBatchSizeIsTheLevelsSeatsAndTheRideWaitsForAFullLoad) {
    EXPECT_EQ(parts_.building->_maxWaitingVisitor, 4);
    const auto riders = Board(3);
    EXPECT_EQ(riders[2]->transform().parent(), ride_->seats.level0[2].Get());
    EXPECT_FALSE(ride_->IsMaxVisitor());
    // The long pause shows that no timer starts a part-filled ride; only the fourth rider does.
    engine().RunFor(30.0);
    EXPECT_EQ(ride_->attractionStatus(), Status::Entrance);
    ride_->Attraction_Entrance(Visitor("Last"));
    EXPECT_TRUE(ride_->IsMaxVisitor());
    EXPECT_TRUE(parts_.building->_attraction->IsServeBlocked());
    EXPECT_EQ(ride_->attractionStatus(), Status::Playing);
}

TEST_F(SeatedBatchTest, RidersWalkOutFourTenthsOfASecondApartTheLastInFirst) {
    const auto riders = Board(4);
    ride_->Attraction_Exit();
    std::vector<float> done(4, -1.0f);
    const float start = platform::Time::time();
    engine().RunUntil(60 * 4, [&] {
        for (std::size_t i = 0; i < riders.size(); ++i) {
            if (done[i] < 0.0f && riders[i]->visitLevel > 0) {
                done[i] = platform::Time::time() - start;
            }
        }
        // The first to board is the last to leave, so its end closes the run.
        return done[0] >= 0.0f;
    });
    for (std::size_t i = 0; i < riders.size(); ++i) {
        // Rider 3 needs only the one-second walk, 1.0 s, while rider 0 waits three gaps first: 1.0
        // + 3 * 0.4 = 2.2 s.
        EXPECT_NEAR(done[i], 1.0f + 0.4f * static_cast<float>(3 - i), 0.05f) << "rider " << i;
        EXPECT_EQ(riders[i]->visitLevel, 1) << "rider " << i << " reached its end once";
    }
    EXPECT_FALSE(ride_->IsMaxVisitor()) << "the next batch may come";
    EXPECT_FALSE(parts_.building->isPlay);
}

TEST_F(SeatedBatchTest, ABatchOfNCountsNPlusOneUsesAndTheAvatarNone) {
    parts_.building->isPlayerRiding = true;
    Board(3);
    ride_->Attraction_Entrance(avatar());
    EXPECT_EQ(avatar().transform().parent(), ride_->seats.level0[3].Get());
    ride_->Attraction_Exit();
    // The repeated call must change nothing: three visitors and one for the batch make 4, and a
    // second exit would raise that.
    ride_->Attraction_Exit();
    engine().RunFor(3.0);
    EXPECT_EQ(system_->_rodeCount, 4);
    EXPECT_EQ(parts_.pile->Money, 0) << "no income is paid by the ride itself";
    EXPECT_EQ(avatar().transform().parent(), nullptr);
    EXPECT_FALSE(avatar().playerAllStop) << "the avatar walks again";
    EXPECT_FALSE(parts_.building->isPlayerRiding);
}

TEST_F(SeatedBatchTest, AVisitorStoppedOnItsExitWalkIsDroppedAndTheOthersFinish) {
    const auto riders = Board(4);
    ride_->Attraction_Exit();
    // Rider 0 is last in the leaving order; rider 1 is due after 1.0 + 2 * 0.4 = 1.8 s, so three
    // seconds are enough to see it finish.
    riders[0]->gameObject().SetActive(false);
    engine().RunFor(3.0);
    EXPECT_EQ(riders[0]->visitLevel, 0);
    EXPECT_EQ(riders[1]->visitLevel, 1);
}

}  // namespace
