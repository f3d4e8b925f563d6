#include "game/park/facilities/Building.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/park/rides/Attraction_Type4.h"
#include "platform/core/loop/Time.h"
#include "tests/support/FacilityFixture.h"

namespace {

class BuildingTest : public testing_support::FacilityTest {
protected:
    // Seconds from the visitor reaching the counter to the end of its service.
    float ServeSeconds(Parts& office, VisitorUnit& visitor) {
        office.building->VisitorAccommodate(visitor);
        const float start = platform::Time::time();
        visitor.VisitComplete();
        EXPECT_TRUE(engine().RunUntil(600, [&visitor] { return visitor.visitLevel > 0; }))
            << "waited for the ticket office to serve the visitor";
        return platform::Time::time() - start;
    }
};

struct LevelCase {
    int level;
    float seconds;
};

TEST_F(BuildingTest, AStaffedTicketOfficeServesFasterAtEachLevel) {
    for (const LevelCase& c : std::vector<LevelCase>{{0, 1.5f}, {1, 0.7f}, {2, 0.3f}}) {
        Parts office = Make({.key = FacilityKeys::TicketOffice,
                             .level = c.level,
                             .hired = true,
                             .position = {10.0f * static_cast<float>(c.level), 0, 20}});
        manager().MaximumUserCount = 10;
        EXPECT_NEAR(ServeSeconds(office, Visitor()), c.seconds, 2.5f / 60.0f) << "level " << c.level;
        EXPECT_GT(office.pile->Money, 0) << "the service paid into the pile";
        platform::Object::Destroy(&office.facility->gameObject());
        engine().RunFrames(1);
        TALMERIX::DB::DataManager::stageDataDic.clear();
    }
}

TEST_F(BuildingTest, AFullParkHoldsTheTicketOfficeTimerAndGauge) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0, .hired = true});
    VisitorUnit& visitor = Visitor();
    office.building->VisitorAccommodate(visitor);
    visitor.VisitComplete();
    engine().RunFor(3.0);
    EXPECT_EQ(visitor.visitLevel, 0);
    EXPECT_FLOAT_EQ(office.building->timer, 0.0f);
    EXPECT_FALSE(office.gauge->activeSelf());
    manager().MaximumUserCount = 1;
    EXPECT_TRUE(engine().RunUntil(120, [&visitor] { return visitor.visitLevel > 0; }))
        << "waited for the service once the park had room";
}

// Without staff the office serves only while the avatar stands on its pad; stepping off resets the gauge.
TEST_F(BuildingTest, WithoutStaffOnlyTheAvatarOnThePadServes) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0, .position = {0, 0, 20}});
    manager().MaximumUserCount = 10;
    VisitorUnit& visitor = Visitor();
    office.building->VisitorAccommodate(visitor);
    visitor.VisitComplete();
    engine().RunFor(2.0);
    EXPECT_EQ(visitor.visitLevel, 0) << "nobody serves";
    avatar().transform().set_position(office.pad->transform().position());
    engine().RunFor(1.0);
    EXPECT_TRUE(office.pad->isTrigger);
    EXPECT_TRUE(office.gauge->activeSelf());
    EXPECT_GT(office.building->timer, 0.5f);
    avatar().transform().set_position({0, 0, -20});
    engine().RunFrames(5);
    EXPECT_FLOAT_EQ(office.building->timer, 0.0f);
    EXPECT_FALSE(office.gauge->activeSelf());
    avatar().transform().set_position(office.pad->transform().position());
    EXPECT_TRUE(engine().RunUntil(120, [&visitor] { return visitor.visitLevel > 0; }))
        << "waited for a full 1.5 s on the pad";
}

TEST_F(BuildingTest, ServiceIsRefusedWhileUpgradingDirtyOrBroken) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 2, .hired = true});
    manager().MaximumUserCount = 10;
    VisitorUnit& visitor = Visitor();
    office.building->VisitorAccommodate(visitor);
    office.building->isBroken = true;
    visitor.VisitComplete();
    engine().RunFor(1.0);
    EXPECT_EQ(visitor.visitLevel, 0);
    EXPECT_TRUE(office.building->isNeedClear());
    office.building->isBroken = false;
    office.building->isUpgrade = true;
    engine().RunFor(1.0);
    EXPECT_EQ(visitor.visitLevel, 0);
    office.building->isUpgrade = false;
    EXPECT_TRUE(engine().RunUntil(60, [&visitor] { return visitor.visitLevel > 0; }))
        << "waited for the service";
}

TEST_F(BuildingTest, TheFrontLeavingMovesTheLineUp) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0, .hired = true});
    std::vector<VisitorUnit*> visitors;
    for (int i = 0; i < 3; ++i) {
        visitors.push_back(&Visitor("Visitor" + std::to_string(i)));
        office.building->VisitorAccommodate(*visitors.back());
    }
    EXPECT_EQ(office.building->_currentPlayingVisitor, 3);
    EXPECT_EQ(visitors[2]->currentWaitingListCount, 2);
    office.building->LeaveVisitor(*visitors[0]);
    EXPECT_EQ(office.building->_currentPlayingVisitor, 2);
    EXPECT_EQ(visitors[1]->currentWaitingListCount, 0);
    EXPECT_EQ(visitors[2]->currentWaitingListCount, 1);
    EXPECT_EQ(office.building->visitorList.size(), 2u);
}

// A visitor counted in when it leaves the ticket office for a ride is counted out once when it enters the
// ride's seats, however often it is told.
TEST_F(BuildingTest, TheCountMovesOnceUpAndOnceDown) {
    VisitorUnit& visitor = Visitor();
    manager().CountIn(visitor);
    manager().CountIn(visitor);
    EXPECT_EQ(manager().CurrentUserCount, 1);
    manager().CountOut(visitor);
    manager().CountOut(visitor);
    EXPECT_EQ(manager().CurrentUserCount, 0);
}

TEST_F(BuildingTest, ServiceTimesFollowTheFacilityAndLevel) {
    using B = Building;
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 0, nullptr), 1.5f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 1, nullptr), 0.7f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 2, nullptr), 0.3f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::SnackShop, 2, nullptr), 1.0f);
    Parts ride = Make({.key = FacilityKeys::KidsRide03});
    EXPECT_FLOAT_EQ(ride.building->queueTicketSpacing(), 1.0f);
}

}  // namespace
