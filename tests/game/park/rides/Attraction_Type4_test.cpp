/*
 * Tests a seated ride that runs for the building's use time and can be shut by towels lying
 * around. Attraction_Entrance fills the seats and the last free one starts the ride, after which
 * riders leave one by one without further calls. Towels are thrown with TrashPlacement and taken
 * with GetTrash, and while one lies there the building counts as needing clearing. An upgrade is a
 * fixed sequence: BringVisitor lifts the riders off, the model changes, ReturnVisitor seats them
 * again.
 */
#include "game/park/rides/Attraction_Type4.h"

#include <gtest/gtest.h>

#include "game/park/maintenance/MaintenanceSystem.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::Attraction::Attraction_Type4;
using TALMERIX::Maintenance::MaintenanceSystem;
using Status = FacilityAttraction::Status;

// The towel ride: two seats at level 0, three at level 1, two towel points, a use time of 2 s.
class TowelRideTest : public testing_support::RideTest {
protected:
    // Seats exist for levels 0 and 1 whatever level is asked for, so a test can start at 0 and
    // upgrade. Level 1 keeps a list of seat lists, and only its first is filled.
    void Build(int level) {
        Layout layout;
        layout.key = FacilityKeys::KidsRide01;
        layout.level = level;
        layout.kind = [this](platform::GameObject& model) {
            ride_ = model.AddComponent<Attraction_Type4>();
            ride_->_maximumPeople = {2, 3, 4};
            ride_->liftseats.level0 = Points(ModelOf(model, 0, 0), "Seat", {{1, 1, 0}, {2, 1, 0}});
            ride_->liftseats.level1[0] =
                Points(ModelOf(model, 1, 0), "Seat", {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
            ride_->trashPoint = Points(*Root(model), "TowelPoint", {{0, 0, 1}, {1, 0, 1}});
            model.GetComponent<Building>()->attractionUsingTimer = 2.0f;
        };
        layout.root = [this](platform::GameObject& root) {
            system_ = root.AddComponent<MaintenanceSystem>();
        };
        parts_ = Make(layout);
    }

    Attraction_Type4* ride_ = nullptr;
    MaintenanceSystem* system_ = nullptr;
    Parts parts_;
};

TEST_F(TowelRideTest, AFullBatchRidesTheUseTimeThenRidersLeaveHalfASecondApartOnceEach) {
    Build(0);
    VisitorUnit& first = Guest("First", FacilityKeys::KidsRide01);
    VisitorUnit& second = Guest("Second", FacilityKeys::KidsRide01);
    ride_->Attraction_Entrance(first);
    EXPECT_EQ(first.transform().parent(), ride_->liftseats.level0[0].Get());
    EXPECT_EQ(ride_->attractionStatus(), Status::Entrance);
    ride_->Attraction_Entrance(second);
    EXPECT_EQ(ride_->attractionStatus(), Status::Playing);
    EXPECT_TRUE(ride_->IsServeBlocked());
    const float firstOff = SecondsUntil(5.0f, [&] { return first.visitLevel > 0; });
    // Measured from the moment the first rider was off, so 0.5 is the gap between the two and not
    // the time since the start.
    const float secondOff = SecondsUntil(2.0f, [&] { return second.visitLevel > 0; });
    EXPECT_NEAR(firstOff, 2.0f, 0.1f);
    EXPECT_NEAR(secondOff, 0.5f, 0.05f);
    // Two more seconds give a repeated exit time to show up as a second visit.
    engine().RunFor(2.0);
    EXPECT_EQ(first.visitLevel, 1);
    EXPECT_EQ(second.visitLevel, 1);
    EXPECT_EQ(system_->_rodeCount, 2) << "one use per rider, none for the batch";
    EXPECT_TRUE(ride_->Visitors.empty());
    EXPECT_FALSE(parts_.building->isPlay);
    EXPECT_TRUE(Near(first.transform().position(), parts_.building->linePoints[0][0]->position()));
    EXPECT_EQ(first.currentRideAttraction, 1) << "the rider went on to its next facility";
}

TEST_F(TowelRideTest, ALyingTowelClosesTheRideUntilTheLastIsTaken) {
    Build(0);
    ride_->TrashPlacement();
    ride_->TrashPlacement();
    EXPECT_TRUE(parts_.building->isNeedClear());
    ASSERT_EQ(ride_->Trashes.size(), 2u);
    EXPECT_EQ(ride_->Trashes[1]->transform().parent(), ride_->trashPoint[1].Get());
    EXPECT_EQ(ride_->Trashes[0]->attraction_Type4.Get(), ride_);
    ride_->GetTrash(*ride_->Trashes[0]);
    EXPECT_TRUE(parts_.building->isNeedClear());
    // The taken towel has left the list, so the remaining one has moved to index 0 and the same
    // expression now takes the last.
    ride_->GetTrash(*ride_->Trashes[0]);
    EXPECT_FALSE(parts_.building->isNeedClear());
}

TEST_F(TowelRideTest, TowelsBeyondTheLastPointAreNotThrown) {
    Build(0);
    // Five throws meet two towel points; those without a point must leave the list unchanged.
    for (int i = 0; i < 5; ++i) {
        ride_->TrashPlacement();
    }
    EXPECT_EQ(ride_->Trashes.size(), 2u);
}

TEST_F(TowelRideTest, ABrokenRideStaysClosedAfterItsTowelsAreTaken) {
    Build(0);
    ride_->TrashPlacement();
    // Being broken closes the ride as well, so taking the last towel must not clear a state that
    // has a second cause.
    parts_.building->isBroken = true;
    ride_->GetTrash(*ride_->Trashes[0]);
    EXPECT_TRUE(parts_.building->isNeedClear());
}

TEST_F(TowelRideTest, TheCapacityAfterALoadIsTheSavedLevelsSeats) {
    Build(1);
    EXPECT_EQ(parts_.building->_maxWaitingVisitor, 3);
    ride_->Attraction_Entrance(Guest("One", FacilityKeys::KidsRide01));
    // Entering must not set the capacity back to level 0's 2 seats; 3 is the entry for level 1.
    EXPECT_EQ(parts_.building->_maxWaitingVisitor, 3);
}

TEST_F(TowelRideTest, AnUpgradeSeatsTheRidersOnTheNewModelAndClearsTheTowels) {
    Build(0);
    VisitorUnit& rider = Guest("One", FacilityKeys::KidsRide01);
    ride_->Attraction_Entrance(rider);
    ride_->TrashPlacement();
    // Riders must be off the old seats before the models change, so the parent is checked in
    // between. The new model is switched on before ReturnVisitor, which picks the seats of the
    // model now showing although the record's level was not touched here.
    ride_->BringVisitor(true);
    EXPECT_EQ(rider.transform().parent(), nullptr);
    parts_.Model(1, 0).SetActive(true);
    ride_->ReturnVisitor(true);
    EXPECT_EQ(rider.transform().parent(), ride_->liftseats.level1[0][0].Get());
    EXPECT_TRUE(ride_->Trashes.empty());
    EXPECT_FALSE(parts_.building->isNeedClear());
}

}  // namespace
