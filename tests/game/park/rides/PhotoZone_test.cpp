/*
 * Tests a photo spot that lets one visitor in, borrows its seat from a towel ride on the same
 * model and ends the visit when a picture is taken. Entrance starts the walk to the spot,
 * ExitVisitors ends the visit, and a timed fallback ends it when nobody calls that. The visit is
 * counted before the exit walk is over, so a finished visit and a free zone are two separate
 * moments.
 */
#include "game/park/rides/PhotoZone.h"

#include <gtest/gtest.h>

#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "game/interface/rewards/plaza/MainPlaceRv.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "game/park/rides/Attraction_Type4.h"
#include "platform/ui/layout/Canvas.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::PhotoZone;
using TALMERIX::Attraction::Attraction_Type4;

// A photo zone whose spot is the towel ride's one seat; the avatar already stands on the serve pad.
class PhotoZoneTest : public testing_support::RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        Layout layout;
        layout.key = FacilityKeys::PhotoZone;
        layout.level = 0;
        layout.kind = [this](platform::GameObject& model) {
            towel_ = model.AddComponent<Attraction_Type4>();
            // A capacity of 1 at every level means a single visitor fills the towel ride and
            // blocks the zone.
            towel_->_maximumPeople = {1, 1, 1};
            towel_->liftseats.level0 = Points(ModelOf(model, 0, 0), "Spot", {{0, 0, 2}});
            zone_ = model.AddComponent<PhotoZone>();
            zone_->entranceTime = 0.5f;
            zone_->completePos = &Child(*Root(model), "CompletePos")->transform();
            zone_->completePos->set_position({-3, 0, -3});
        };
        parts_ = Make(layout);
        avatar().transform().set_position(parts_.pad->transform().position());
    }

    Attraction_Type4* towel_ = nullptr;
    PhotoZone* zone_ = nullptr;
    Parts parts_;
};

TEST_F(PhotoZoneTest, ThePhotoZoneServesThroughItsTowelRidesSpot) {
    // The model carries two rides; the building must use the photo zone, with the towel ride only
    // lending its seat.
    EXPECT_EQ(parts_.building->_attraction, zone_);
    VisitorUnit& visitor = Guest("One", FacilityKeys::PhotoZone);
    zone_->Entrance(visitor);
    // One second outlasts the entrance time of 0.5 s, so the visitor has reached the spot.
    engine().RunFor(1.0);
    EXPECT_EQ(visitor.transform().parent(), towel_->liftseats.level0[0].Get());
    EXPECT_TRUE(parts_.building->_attraction->IsServeBlocked());
}

TEST_F(PhotoZoneTest, AVisitorEnteringHidesTheMainPlazasBoostCanvas) {
    platform::GameObject* plazaObject = platform::GameObject::Create("MainPlace");
    auto* trigger = plazaObject->AddComponent<MainPlaceTriggerController>();
    auto* handler = plazaObject->AddComponent<MainPlaceRVHandler>();
    trigger->RVHandler = handler;
    trigger->rvCanvas = platform::GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
    plazaObject->AddComponent<MainPlaceRv>()->trigger = trigger;
    // One frame lets the new components start before the canvas is turned on.
    engine().RunFrames(1);
    trigger->CanvasTurnOn(true);
    engine().RunFor(1.0);
    // Without the canvas showing first, finding it off later would prove nothing.
    ASSERT_TRUE(trigger->rvCanvas->enabled());

    zone_->Entrance(Guest("One", FacilityKeys::PhotoZone));
    engine().RunFor(1.0);
    EXPECT_FALSE(trigger->rvCanvas->enabled());
    EXPECT_TRUE(handler->ie.IsRunning());
}

TEST_F(PhotoZoneTest, APictureEndsTheVisitOnceAndTheZoneIsFreeOnlyAfterTheExitWalk) {
    VisitorUnit& visitor = Guest("One", FacilityKeys::PhotoZone);
    zone_->Entrance(visitor);
    engine().RunFor(1.0);
    zone_->ExitVisitors();
    // Two calls in the same frame and a third during the exit walk must together count one visit.
    zone_->ExitVisitors();
    engine().RunFor(0.5);
    zone_->ExitVisitors();
    EXPECT_EQ(visitor.visitLevel, 1);
    EXPECT_TRUE(parts_.building->_attraction->IsServeBlocked()) << "the exit walk still holds the zone";
    // 1.5 s after the picture the walk is over: the count is unchanged, and only now is the zone
    // free.
    engine().RunFor(1.0);
    EXPECT_EQ(visitor.visitLevel, 1);
    EXPECT_FALSE(parts_.building->_attraction->IsServeBlocked());
    EXPECT_TRUE(Near(visitor.transform().position(), {-3, 0, -3}));
    EXPECT_EQ(visitor.prevVisit, FacilityKeys::PhotoZone) << "the visitor went on";
}

TEST_F(PhotoZoneTest, AVisitWhoseCameraNeverEndsItIsEndedAfterTheClipAndAMargin) {
    VisitorUnit& visitor = Guest("One", FacilityKeys::PhotoZone);
    zone_->Entrance(visitor);
    // ExitVisitors is not called here. The visit must outlast the 0.5 s entrance plus the margin,
    // less 0.1 s for frame steps, and a timeout's -1 fails the comparison too.
    EXPECT_GT(SecondsUntil(6.0f, [&] { return visitor.visitLevel > 0; }),
              0.5f + PhotoZone::kExitMargin - 0.1f);
    engine().RunFor(2.0);
    EXPECT_EQ(visitor.visitLevel, 1);
}

}  // namespace
