/*
 * Checks boarding, alighting, the avatar's ride, breakdowns and group cars of a lift ride without
 * playing the lift's clip. LetIn puts a visitor into the start box, where it waits; a seat's
 * collider entering that box picks it up, and the same collider entering the end box sets it down
 * to walk and ride out. The tests call those trigger methods themselves, so the seat passed in
 * decides who boards or leaves. Between calls the engine must run long enough for the timed walks
 * to finish. Parenting to a seat is the sign that someone sits.
 */
#include "game/park/rides/Attraction_Type2.h"

#include <gtest/gtest.h>

#include "game/interface/ProductionManager.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/rides/Attraction_Type2_MultiVisitor.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "game/park/rides/OnTriggerEndBox.h"
#include "game/park/rides/OnTriggerStartBox.h"
#include "game/park/rides/SeatList.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::Attraction_Type2;
using TALMERIX::Attraction_Type2_animcontroll;
using TALMERIX::Attraction_Type2_MultiVisitor;
using TALMERIX::OnTriggerEndBox;
using TALMERIX::OnTriggerStartBox;
using TALMERIX::SeatList;

// A line ride at level 0 with three lift seats (or, in group mode, one car of four seats); the seats are
// driven through the boarding and alighting volumes by hand, as the lift's clip would carry them.
class LineRideTest : public testing_support::RideTest {
protected:
    // The group flag changes what a lift seat is: without it there are three seats with a collider
    // each, with it one car whose single collider stands for four seats below it. All timed parts
    // last one second, so expected durations are simple sums.
    void Build(bool group) {
        Layout layout;
        layout.key = group ? FacilityKeys::Roller02 : FacilityKeys::Rail01;
        layout.level = 0;
        layout.kind = [this, group](platform::GameObject& model) {
            platform::GameObject& root = *Root(model);
            lift_ = model.AddComponent<Attraction_Type2_animcontroll>();
            platform::GameObject& shown = ModelOf(model, 0, 0);
            lift_->playanimators.level0 = shown.AddComponent<platform::Animator>();
            lift_->playanimators.level0->set_controller(group ? "Rides/GroupLift" : "Rides/Lift");
            // The animator starts disabled, so finding it enabled later proves that letting a
            // visitor in switched the lift on.
            lift_->playanimators.level0->set_enabled(false);
            if (group) {
                platform::GameObject* car = Child(shown, "Car");
                car->AddComponent<platform::BoxCollider>();
                car_ = car->AddComponent<SeatList>();
                for (int i = 0; i < 4; ++i) {
                    car_->seats.emplace_back(Child(*car, "Seat" + std::to_string(i)));
                }
                // In group mode the lift knows only the car; the four places are reached through
                // its SeatList, so index 0 is the one valid lift seat.
                lift_->liftseats.level0 = {&car->transform()};
            } else {
                lift_->liftseats.level0 = Points(shown, "Seat", {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}});
                for (const auto& seat : lift_->liftseats.level0) {
                    seat->gameObject().AddComponent<platform::BoxCollider>();
                }
            }
            start_ = Child(root, "StartBox")->AddComponent<OnTriggerStartBox>();
            end_ = Child(root, "EndBox")->AddComponent<OnTriggerEndBox>();
            ride_ = model.AddComponent<Attraction_Type2>();
            ride_->StartCol = start_;
            ride_->EndCol = end_;
            ride_->StartTime = 1.0f;
            ride_->WalkTime = 1.0f;
            ride_->AttractTime = 1.0f;
            ride_->startWalkLine = Points(root, "Start", {{1, 0, 0}, {1, 0, 1}});
            ride_->WalkWaypoints[0][0] = Points(root, "Walk", {{5, 0, 0}, {6, 0, 0}});
            ride_->AttractWaypoints[0][0] = Points(root, "Ride", {{7, 0, 0}, {9, 0, 0}});
            // The group component shares the start and end boxes with the ride, so one trigger
            // call reaches the same waiting visitor and car for both.
            if (group) {
                multi_ = model.AddComponent<Attraction_Type2_MultiVisitor>();
                multi_->startTrigger = start_;
                multi_->endTrigger = end_;
                multi_->maxPeople = 4;
            }
        };
        layout.root = [this](platform::GameObject& root) {
            system_ = root.AddComponent<TALMERIX::Maintenance::MaintenanceSystem>();
        };
        parts_ = Make(layout);
    }

    // Valid for indexes 0 to 2 in single-seat mode. In group mode the only lift seat is the car,
    // so a larger index would run past the list.
    platform::Collider& SeatCollider(int i) {
        return *lift_->liftseats.level0[static_cast<std::size_t>(i)]
                    ->gameObject()
                    .GetComponent<platform::Collider>();
    }

    // The visitor is given this facility as its destination before it enters, as it would have on
    // arriving by itself. It stays in the start box until a seat comes.
    VisitorUnit& LetIn(const std::string& name) {
        VisitorUnit& visitor = Visitor(name);
        visitor.visit = parts_.facility->_FacilityKey;
        ride_->Entrance(visitor);
        return visitor;
    }

    Attraction_Type2* ride_ = nullptr;
    Attraction_Type2_animcontroll* lift_ = nullptr;
    Attraction_Type2_MultiVisitor* multi_ = nullptr;
    OnTriggerStartBox* start_ = nullptr;
    OnTriggerEndBox* end_ = nullptr;
    SeatList* car_ = nullptr;
    TALMERIX::Maintenance::MaintenanceSystem* system_ = nullptr;
    Parts parts_;
};

TEST_F(LineRideTest, EarlyInTheTutorialTheWalkToTheSeatTakesSevenTenthsAndTheLiftRunsFaster) {
    Build(false);
    // 4 and 5 are the two sides of the limit: at 4 the lift runs at 1.5 and the walk to the seat
    // takes 0.7 s, at 5 the speed is 1 and the walk takes the full StartTime of 1 s.
    TALMERIX::ProductionManager::Instance().tutorialOrder = 4;
    VisitorUnit& visitor = LetIn("Early");
    EXPECT_TRUE(lift_->playanimators.level0->enabled());
    EXPECT_EQ(lift_->playanimators.level0->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(ride_->IsServeBlocked()) << "the start box holds the waiting visitor";
    platform::Transform& seat = *lift_->liftseats.level0[0];
    // The seat's entry takes the visitor out of the box, but it becomes the seat's child only when
    // its walk ends, so the time to the new parent is the walking time.
    start_->OnTriggerEnter(SeatCollider(0));
    EXPECT_NEAR(SecondsUntil(3.0f, [&] { return visitor.transform().parent() == &seat; }), 0.7f, 0.05f);
    EXPECT_FALSE(ride_->IsServeBlocked());
    TALMERIX::ProductionManager::Instance().tutorialOrder = 5;
    VisitorUnit& later = LetIn("Later");
    // The speed is set again on letting a visitor in, which is why the changed tutorial step shows
    // only after the second LetIn.
    EXPECT_EQ(lift_->playanimators.level0->GetFloat("Speed"), 1.0f);
    start_->OnTriggerEnter(SeatCollider(1));
    EXPECT_NEAR(SecondsUntil(3.0f, [&] { return later.transform().parent() != nullptr; }), 1.0f, 0.05f);
}

TEST_F(LineRideTest, AnAlightingRiderWalksAndRidesOutAndIsCountedOnce) {
    Build(false);
    VisitorUnit& visitor = LetIn("Rider");
    start_->OnTriggerEnter(SeatCollider(0));
    // 1.5 s outlasts the one-second walk to the seat, so the rider is seated before its seat
    // reaches the end box.
    engine().RunFor(1.5);
    end_->OnTriggerEnter(SeatCollider(0));
    // WalkTime and AttractTime add up to 2 s; the bound of 1.9 leaves a little room for frame
    // steps and would catch either part being skipped.
    EXPECT_GT(SecondsUntil(5.0f, [&] { return visitor.visitLevel > 0; }), 1.9f);
    EXPECT_TRUE(Near(visitor.transform().position(), {9, 0, 0}, 0.1f));
    EXPECT_EQ(system_->_rodeCount, 1);
    // The same seat passes the end box again, now empty; the extra three seconds would bring out a
    // second count if the rider were still tied to it.
    end_->OnTriggerEnter(SeatCollider(0));
    engine().RunFor(3.0);
    EXPECT_EQ(visitor.visitLevel, 1) << "an empty seat lets nobody off";
}

TEST_F(LineRideTest, TheAvatarBoardingFromItsPadLeavesTheWaitingVisitorForTheNextSeat) {
    Build(false);
    VisitorUnit& visitor = LetIn("Waiting");
    // isPlayerTriggerOn makes the next seat take the avatar ahead of the visitor, and
    // isPlayerRiding marks the avatar's ride until it gets off. Only the first is cleared below,
    // so the second seat goes to the visitor while the avatar is still riding.
    parts_.building->isPlayerTriggerOn = true;
    parts_.building->isPlayerRiding = true;
    start_->OnTriggerEnter(SeatCollider(0));
    engine().RunFor(1.5);
    EXPECT_EQ(avatar().transform().parent(), lift_->liftseats.level0[0].Get());
    EXPECT_TRUE(avatar().playerAllStop);
    EXPECT_EQ(start_->_visitor.Get(), &visitor) << "the visitor still waits";
    parts_.building->isPlayerTriggerOn = false;
    start_->OnTriggerEnter(SeatCollider(1));
    engine().RunFor(1.5);
    EXPECT_EQ(visitor.transform().parent(), lift_->liftseats.level0[1].Get());
    // Seat 1 carries the visitor and seat 0 the avatar, so this entry must release the visitor
    // alone.
    end_->OnTriggerEnter(SeatCollider(1));
    EXPECT_EQ(avatar().transform().parent(), lift_->liftseats.level0[0].Get())
        << "another seat keeps the avatar";
    end_->OnTriggerEnter(SeatCollider(0));
    engine().RunFor(3.0);
    EXPECT_FALSE(avatar().playerAllStop) << "the avatar walks again";
    EXPECT_FALSE(parts_.building->isPlayerRiding);
    // The visitor's ride is the single one counted, although two seats were emptied.
    EXPECT_EQ(system_->_rodeCount, 1) << "the avatar's ride counts nothing";
}

TEST_F(LineRideTest, ABreakdownHoldsTheLiftUntilTheRepair) {
    Build(false);
    LetIn("Rider");
    platform::Animator& running = *lift_->playanimators.level0;
    // A cycle of 1 together with the forced flag makes the single count below bring on the
    // breakdown, leaving nothing to chance.
    system_->_maintenaceCycle = 1;
    TALMERIX::Maintenance::MaintenanceManager::ForcedFlag = true;
    system_->MaintenaceSystemCount();
    EXPECT_EQ(running.GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(lift_->first);
    system_->MaintenanceClear();
    // Only a speed above 0 is asked for, since the exact value depends on the tutorial step.
    EXPECT_GT(running.GetFloat("Speed"), 0.0f);
}

TEST_F(LineRideTest, AGroupCarFillsItsRowAndLetsItsRidersOffTwoAndAHalfSecondsApart) {
    Build(true);
    platform::Collider& car = *car_->gameObject().GetComponent<platform::Collider>();
    // The car enters the start box before anyone has come and leaves it only after the fourth
    // rider, so each visitor let in boards the same car and takes its next free seat.
    start_->OnTriggerEnter(car);
    std::vector<VisitorUnit*> riders;
    for (int i = 0; i < 4; ++i) {
        // The building lets the next visitor in a service time after the last, never in the same frame.
        engine().RunFrames(2);
        riders.push_back(&LetIn("Rider" + std::to_string(i)));
        ASSERT_GT(SecondsUntil(3.0f, [&] { return riders.back()->transform().parent() != nullptr; }), 0.0f)
            << "rider " << i << " sat down";
        EXPECT_EQ(riders.back()->transform().parent(),
                  &car_->seats[static_cast<std::size_t>(i)]->transform());
    }
    // Exit comes before the end box entry, in the order a moving car would cause them.
    start_->OnTriggerExit(car);
    end_->OnTriggerEnter(car);
    // -1 means still seated. The first moment a rider's parent is no longer its own seat is kept,
    // so this times leaving the car and not the end of the visit.
    std::vector<float> off(4, -1.0f);
    const float start = platform::Time::time();
    engine().RunUntil(60 * 12, [&] {
        for (std::size_t i = 0; i < riders.size(); ++i) {
            if (off[i] < 0.0f && riders[i]->transform().parent() != &car_->seats[i]->transform()) {
                off[i] = platform::Time::time() - start;
            }
        }
        // Riders leave in seat order, so once the last one is off the others have their times too.
        return off[3] >= 0.0f;
    });
    for (std::size_t i = 0; i < riders.size(); ++i) {
        // The expected times are 0, 2.5, 5 and 7.5 s: the first rider leaves at once and only the
        // following ones wait.
        EXPECT_NEAR(off[i], 2.5f * static_cast<float>(i), 0.1f) << "rider " << i;
    }
}

}  // namespace
