/*
 * Sends visitors through a walk-through ride and judges it by where they end, how long they take
 * and when the entrance opens again. Build lays out way points whose coordinates give away the
 * level and line, Ride runs one visitor to the end, and the tests compare the result with RideEnd
 * or with a plain ride's time. The ride keeps its turn among the lines from one rider to the next,
 * so the order of visitors within a test decides which line each takes. Level changes are made
 * directly on the facility record between riders.
 */
#include "game/park/rides/Attraction_Type1.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/park/rides/GhostZonePannel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/park/rides/RideFixture.h"

namespace {

using TALMERIX::Attraction::Attraction_Type1;
using TALMERIX::Attraction::AttractionPlay;
using TALMERIX::Attraction::GhostZonePannel;

// A walk-through slide: at level 0 three lines, at level 1 one; each walk line goes 2 along x and each ride
// line ends at its own far point.
class WalkThroughTest : public testing_support::RideTest {
protected:
    static platform::Vector3 RideEnd(int level, int line) {
        return {10.0f * static_cast<float>(line), 0.0f, 20.0f + 10.0f * static_cast<float>(level)};
    }

    // waitTime is how many seconds the entrance stays shut after a rider; 0 lets tests send riders
    // one after another. The ride is created inside the layout's callback, so ride_ is usable only
    // after Make has run it, and a second Build points ride_ and parts_ at the new ride.
    void Build(int level, int waitTime = 0) {
        Layout layout;
        layout.key = FacilityKeys::KidsRide02;
        layout.level = level;
        layout.kind = [this, waitTime](platform::GameObject& model) {
            ride_ = model.AddComponent<Attraction_Type1>();
            ride_->WalkTime = 1.0f;
            ride_->AttractTime = {2.0f, 2.0f, 2.0f};
            ride_->waitTime = waitTime;
            for (int line = 0; line < 3; ++line) {
                const float x = 10.0f * static_cast<float>(line);
                ride_->WalkWaypoints[0][static_cast<std::size_t>(line)] =
                    Points(model, "Walk0_" + std::to_string(line), {{x, 0, 0}, {x, 0, 2}});
                ride_->AttractWaypoints[0][static_cast<std::size_t>(line)] =
                    Points(model, "Ride0_" + std::to_string(line),
                           {{x, 0, 5}, {x, 1, 10}, {x, 0, 15}, RideEnd(0, line)});
            }
            ride_->WalkWaypoints[1][0] = Points(model, "Walk1_", {{0, 0, 0}, {0, 0, 2}});
            ride_->AttractWaypoints[1][0] =
                Points(model, "Ride1_", {{0, 0, 5}, {0, 1, 10}, {0, 0, 15}, RideEnd(1, 0)});
        };
        parts_ = Make(layout);
    }

    // Sends `visitor` in and runs until its use is over; the seconds it took, or -1.
    float Ride(VisitorUnit& visitor, float within = 20.0f) {
        // The count is read before the start, so the end is seen as a rise and a visitor with
        // earlier visits would work too. Callers check for a result above 0, because a timeout
        // gives -1.
        const int before = visitor.visitLevel;
        ride_->AttractionType1_ServiceStart(visitor);
        return SecondsUntil(within, [&] { return visitor.visitLevel > before; });
    }

    Attraction_Type1* ride_ = nullptr;
    Parts parts_;
};

TEST_F(WalkThroughTest, RidersTakeTheLinesOfTheirLevelInTurnAndLineZeroAfterAnUpgradeToFewer) {
    Build(0);
    const std::vector<int> expected = {0, 1, 2, 0, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        VisitorUnit& visitor = Visitor("Rider" + std::to_string(i));
        if (i == expected.size() - 1) {
            parts_.record().Level = 1;
        }
        ASSERT_GT(Ride(visitor), 0.0f) << "waited for rider " << i << " to finish";
        const int level = i == expected.size() - 1 ? 1 : 0;
        const int line = i == expected.size() - 1 ? 0 : expected[i];
        EXPECT_TRUE(Near(visitor.transform().position(), RideEnd(level, line)))
            << "rider " << i << " ended at " << visitor.transform().position().z;
    }
}

TEST_F(WalkThroughTest, TheEntranceStaysClosedForTheWaitAfterEachRiderAndReopens) {
    Build(0, 3);
    EXPECT_FALSE(parts_.building->_attraction->IsServeBlocked());
    ride_->AttractionType1_ServiceStart(Visitor());
    // The entrance closes within the start call itself, with no frame run in between, so a second
    // visitor cannot be let in during the same frame.
    EXPECT_TRUE(ride_->IsServeBlocked());
    const float reopened = SecondsUntil(5.0f, [&] { return ride_->entranceOn; });
    EXPECT_GE(reopened, 2.95f);
    EXPECT_LE(reopened, 3.1f);
}

TEST_F(WalkThroughTest, ADisabledRideReopensItsEntranceWhenEnabledAgain) {
    Build(0, 3);
    ride_->AttractionType1_ServiceStart(Visitor());
    ride_->set_enabled(false);
    // Four seconds are longer than the wait of 3, so the entrance staying shut shows that the wait
    // was cancelled and not merely unfinished.
    engine().RunFor(4.0);
    EXPECT_FALSE(ride_->entranceOn) << "a cancelled wait leaves the entrance closed";
    ride_->set_enabled(true);
    EXPECT_TRUE(ride_->entranceOn);
    ride_->AttractionType1_ServiceStart(Visitor("Second"));
    // The second rider must get a full wait of its own; a leftover of the cancelled one would
    // reopen the entrance too early.
    EXPECT_GT(SecondsUntil(5.0f, [&] { return ride_->entranceOn; }), 2.9f);
}

TEST_F(WalkThroughTest, AnEventPointScaresRidersOfEveryLevelAtItsIndexForTwoAndAHalfSeconds) {
    Build(0);
    const float plain = Ride(Visitor("Plain"));
    ASSERT_GT(plain, 0.0f);
    platform::Transform& point = *ride_->AttractWaypoints[0][0][1];
    auto* panelAnimator = point.gameObject().AddComponent<platform::Animator>();
    point.gameObject().AddComponent<GhostZonePannel>()->pannel = panelAnimator;
    ride_->eventPoint = {&point};
    ride_->currentattractionPlay = AttractionPlay::AttractPlay2;
    const float scared = Ride(Visitor("OtherLine"));
    // Subtracting the plain ride leaves just the scare, so the check does not depend on how long
    // the walk and ride take.
    EXPECT_NEAR(scared - plain, 2.5f, 0.1f);
    parts_.record().Level = 1;
    const float upgraded = Ride(Visitor("LevelOne"));
    EXPECT_NEAR(upgraded - plain, 2.5f, 0.1f);
}

TEST_F(WalkThroughTest, PointsBeyondTheFirstLineScareNobody) {
    Build(0);
    const float plain = Ride(Visitor("Plain"));
    platform::GameObject* elsewhere = Child(parts_.building->gameObject(), "Elsewhere");
    ride_->eventPoint = {&elsewhere->transform()};
    EXPECT_NEAR(Ride(Visitor("Second")), plain, 0.05f);
}

TEST_F(WalkThroughTest, OnTheWalkingStagesTheRiderWalksWithItsBodyOnUntilTheEnd) {
    for (const Enums::Stage stage : {Enums::Stage::Stage2, Enums::Stage::Stage6}) {
        TALMERIX::DB::DataManager::user.SelectedStage = stage;
        Build(0);
        VisitorUnit& visitor = Visitor();
        auto* box = visitor.gameObject().AddComponent<platform::BoxCollider>();
        // The collider starts off and the body non-kinematic, so the values seen mid-ride must
        // come from the ride, and the end must bring both back.
        box->set_enabled(false);
        auto* body = visitor.gameObject().AddComponent<platform::Rigidbody>();
        ride_->AttractionType1_ServiceStart(visitor);
        engine().RunFor(2.0);
        EXPECT_TRUE(box->enabled()) << "stage " << static_cast<int>(stage);
        EXPECT_TRUE(body->isKinematic()) << "stage " << static_cast<int>(stage);
        ASSERT_GT(SecondsUntil(10.0f, [&] { return visitor.visitLevel > 0; }), 0.0f);
        EXPECT_FALSE(box->enabled());
        EXPECT_FALSE(body->isKinematic());
    }
}

TEST_F(WalkThroughTest, AVisitorStoppedMidRideIsNeverMovedAgainNorCounted) {
    Build(0);
    VisitorUnit& visitor = Visitor();
    ride_->AttractionType1_ServiceStart(visitor);
    // 1.5 s is past the one-second walk, so the visitor is stopped on the ride line itself.
    engine().RunFor(1.5);
    visitor.gameObject().SetActive(false);
    visitor.gameObject().SetActive(true);
    // With the stop flag cleared, nothing on the visitor holds it in place; a ride still running
    // would pull it away from (-30, 0, -30) within the next five seconds.
    visitor.isTrfMoveStop = false;
    visitor.transform().set_position({-30, 0, -30});
    engine().RunFor(5.0);
    EXPECT_TRUE(Near(visitor.transform().position(), {-30, 0, -30}));
    EXPECT_EQ(visitor.visitLevel, 0);
}

}  // namespace
