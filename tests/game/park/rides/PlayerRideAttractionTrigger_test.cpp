/*
 * Checks when a ride pad puts the avatar on the ride beside it and when it must hold back. Build
 * makes a facility through two callbacks, one adding the ride component to the building object and
 * one adding the pad to the facility root. The tests then call the pad's trigger handlers directly
 * with the avatar's collider instead of walking it there, run the engine, and read isPlayerRiding
 * and isPlayerTriggerOn from the building.
 */
#include "game/park/rides/PlayerRideAttractionTrigger.h"

#include <gtest/gtest.h>

#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "game/park/rides/Attraction_Type3.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::PlayerRideAttractionTrigger;
using TALMERIX::Attraction::Attraction_Type3;

// A ride pad beside a drop tower of two seats, or beside a line ride's lift.
class RidePadTest : public testing_support::RideTest {
protected:
    // Call this before touching the pointers below. Each call replaces pad_ and parts_, but tower_
    // and lift_ change only for their own key, so after a second Build with another key they still
    // point into the earlier facility.
    void Build(FacilityKeys key, bool hired) {
        Layout layout;
        layout.key = key;
        layout.level = 0;
        layout.hired = hired;
        layout.kind = [this, key](platform::GameObject& model) {
            if (key == FacilityKeys::Rail01) {
                lift_ = model.AddComponent<TALMERIX::Attraction_Type2_animcontroll>();
            }
            if (key != FacilityKeys::KidsDropTower01) {
                return;
            }
            tower_ = model.AddComponent<Attraction_Type3>();
            tower_->_maximumPeople = {2, 2, 2};
            tower_->ExitWalkTime = 0.5f;
            tower_->Exit_WalkLine = Points(*Root(model), "Exit", {{0, 0, -5}});
            tower_->seats.level0 = Points(ModelOf(model, 0, 0), "Seat", {{1, 2, 0}, {2, 2, 0}});
        };
        layout.root = [this](platform::GameObject& root) {
            platform::GameObject* pad = Child(root, "PlayerRidePad");
            pad_ = pad->AddComponent<PlayerRideAttractionTrigger>();
            // Find looks the building up by name and its result is used unchecked, so the building
            // object must already hang under the root when this callback runs.
            pad_->building = root.transform().Find("Building")->gameObject().GetComponent<Building>();
        };
        parts_ = Make(layout);
    }

    platform::Collider& AvatarBody() { return *avatar().gameObject().GetComponent<platform::Collider>(); }

    Attraction_Type3* tower_ = nullptr;
    TALMERIX::Attraction_Type2_animcontroll* lift_ = nullptr;
    PlayerRideAttractionTrigger* pad_ = nullptr;
    Parts parts_;
};

TEST_F(RidePadTest, ThePadShowsOnlyOnceTheRidesStaffServesIt) {
    Build(FacilityKeys::KidsDropTower01, false);
    EXPECT_FALSE(pad_->gameObject().activeSelf());
    // The second Build points pad_ at the new facility's pad, so the last check is about the
    // staffed one.
    Build(FacilityKeys::Rail01, true);
    EXPECT_TRUE(pad_->gameObject().activeSelf());
}

TEST_F(RidePadTest, ACarryingAvatarWaitsAndBoardsOnceItsHandsAreFree) {
    Build(FacilityKeys::KidsDropTower01, true);
    avatar()._isCarriage = true;
    pad_->OnTriggerEnter(AvatarBody());
    EXPECT_TRUE(parts_.building->isPlayerTriggerOn);
    engine().RunFor(2.5);
    EXPECT_FALSE(parts_.building->isPlayerRiding);
    avatar()._isCarriage = false;
    // SecondsUntil gives -1 on a timeout and 0 if the condition holds at once, so a result above 0
    // also demands that some game time passed before boarding.
    EXPECT_GT(SecondsUntil(1.2f, [&] { return parts_.building->isPlayerRiding; }), 0.0f);
    EXPECT_EQ(avatar().transform().parent(), tower_->seats.level0[0].Get());
}

TEST_F(RidePadTest, OnAFullBatchTheAvatarBoardsTheNextBatchWhileStillOnThePad) {
    Build(FacilityKeys::KidsDropTower01, true);
    tower_->Attraction_Entrance(Visitor("One"));
    // Two visitors use up the limit of two set in Build, which leaves the avatar no seat.
    tower_->Attraction_Entrance(Visitor("Two"));
    pad_->OnTriggerEnter(AvatarBody());
    engine().RunFor(1.5);
    EXPECT_FALSE(parts_.building->isPlayerRiding) << "nothing marks the avatar riding while it cannot board";
    // Ending the batch by hand frees the seats without waiting for a ride to run its course.
    tower_->Attraction_Exit();
    EXPECT_GT(SecondsUntil(4.0f, [&] { return parts_.building->isPlayerRiding; }), 0.0f);
    EXPECT_EQ(tower_->entranceVisitorList.size(), 1u);
    EXPECT_EQ(tower_->entranceVisitorList[0].Get(), nullptr) << "the avatar's entry";
}

TEST_F(RidePadTest, LeavingThePadBeforeALiftSeatCameClearsTheRidingFlag) {
    Build(FacilityKeys::Rail01, true);
    pad_->OnTriggerEnter(AvatarBody());
    // No frame has run since the pad was entered: with a lift the flag is set inside the trigger
    // call itself.
    EXPECT_TRUE(parts_.building->isPlayerRiding);
    pad_->OnTriggerExit(AvatarBody());
    engine().RunFrames(2);
    EXPECT_FALSE(parts_.building->isPlayerRiding);
    EXPECT_FALSE(parts_.building->isPlayerTriggerOn);
}

TEST_F(RidePadTest, OtherBuildingsNeverMarkTheAvatarRiding) {
    // This key gets neither a tower nor a lift from Build.
    Build(FacilityKeys::KidsRide01, true);
    pad_->OnTriggerEnter(AvatarBody());
    engine().RunFor(2.0);
    EXPECT_FALSE(parts_.building->isPlayerRiding);
}

}  // namespace
