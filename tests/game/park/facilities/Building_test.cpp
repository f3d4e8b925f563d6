/*
 * Checks a building's service: how long it takes, who or what may perform it, how the waiting line
 * closes up, and how the park's visitor count and the income follow. A visitor is accommodated in
 * the line, reports its visit complete, walks to its place, and is then served once the timer has
 * run its time. A raised visitLevel marks the end of service, and most tests wait for it. Service
 * also needs room in the park, so tests of the ticket office alone set MaximumUserCount by hand.
 */
#include "game/park/facilities/Building.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/park/rides/Attraction_Type4.h"
#include "platform/core/loop/Time.h"
#include "tests/support/FacilityFixture.h"

namespace {

// A walk-through ride as the building sees one: the served visitor leaves its line on entering and its use
// is over at once.
class WalkThroughRide : public platform::Behaviour, public FacilityAttraction {
public:
    Kind AttractionKind() const override { return Kind::Type1; }
    bool IsServeBlocked() const override { return false; }
    // Looks the building up on its own object and uses it unchecked, so this component must sit on
    // the object that carries the Building. The visitor leaves the line first and its use is ended
    // second, both within the same call.
    void Entrance(VisitorUnit& visitor) override {
        auto* building = gameObject().GetComponent<TALMERIX::Component::GameObjects::Buildings::Building>();
        building->LeaveVisitor(visitor);
        building->PlayingDone(visitor);
    }
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }
};

class BuildingTest : public testing_support::FacilityTest {
protected:
    // Seconds from the visitor reaching the counter to the end of its service.
    float ServeSeconds(Parts& office, VisitorUnit& visitor) {
        office.building->VisitorAccommodate(visitor);
        // The clock starts before VisitComplete and the arrival, so any time they take counts
        // towards the result.
        const float start = platform::Time::time();
        visitor.VisitComplete();
        EXPECT_TRUE(Arrive(visitor)) << "its place at the counter";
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
        // The office adds no capacity of its own; without this the limit would be 0 and the
        // service would never start.
        manager().MaximumUserCount = 10;
        // The tolerance is about 0.042 s, enough for a service that ends on a frame boundary and
        // small beside the 0.4 s between the two fastest levels.
        EXPECT_NEAR(ServeSeconds(office, Visitor()), c.seconds, 2.5f / 60.0f) << "level " << c.level;
        EXPECT_GT(office.pile->Money, 0) << "the service paid into the pile";
        // The next pass builds an office under the same key, which the registry refuses while the
        // old one is registered. A frame passes for the destruction, and the stage records are
        // cleared so that the next office does not start from the old level.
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
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    // The limit is still 0 here, so an empty park already counts as full. Three seconds are twice
    // the 1.5 s a service takes at level 0, which shows that the timer is held and not merely
    // slow.
    engine().RunFor(3.0);
    EXPECT_EQ(visitor.visitLevel, 0);
    EXPECT_FLOAT_EQ(office.building->timer, 0.0f);
    EXPECT_FALSE(office.gauge->activeSelf());
    // Room for one visitor is enough to let the timer start.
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
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    engine().RunFor(2.0);
    EXPECT_EQ(visitor.visitLevel, 0) << "nobody serves";
    avatar().transform().set_position(office.pad->transform().position());
    // One second on the pad is short of the 1.5 s needed, so the service is under way but not
    // finished when the avatar steps off.
    engine().RunFor(1.0);
    EXPECT_TRUE(office.pad->isTrigger);
    EXPECT_TRUE(office.gauge->activeSelf());
    EXPECT_GT(office.building->timer, 0.5f);
    avatar().transform().set_position({0, 0, -20});
    engine().RunFrames(5);
    EXPECT_FLOAT_EQ(office.building->timer, 0.0f);
    EXPECT_FALSE(office.gauge->activeSelf());
    // The timer went back to 0, so the earlier second on the pad does not count and the full time
    // has to run again.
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
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    // At level 2 a service takes 0.3 s, so a full second without one means that it was refused.
    engine().RunFor(1.0);
    EXPECT_EQ(visitor.visitLevel, 0);
    EXPECT_TRUE(office.building->isNeedClear());
    // The two flags are swapped with no frame in between, so the visitor is never servable until
    // both are clear.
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
    // The building counts the visitors it has accommodated, while each visitor holds its own place
    // counted from 0. With three in line the last has place 2; when the first leaves, places 1 and
    // 2 become 0 and 1, and the count drops to 2.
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
    // The repeated call must leave the count at 0 and not take it to -1.
    manager().CountOut(visitor);
    EXPECT_EQ(manager().CurrentUserCount, 0);
}

// Ticket office, then a ride, then out: the park's count goes up once when the visitor leaves the ticket
// office for the ride and down once when it enters the ride, and the ride's income goes to its pile.
TEST_F(BuildingTest, TheCountReturnsToItsStartOverTicketThenRide) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 2, .hired = true});
    Parts ride =
        Make({.key = FacilityKeys::KidsRide01,
              .level = 0,
              .hired = true,
              .position = {10, 0, 0},
              .kind = [](platform::GameObject& building) { building.AddComponent<WalkThroughRide>(); }});
    // Recomputes the capacity from the built facilities. The whole 6 comes from the ride, since
    // the ticket office adds none.
    manager().BuildingSort();
    ASSERT_EQ(manager().MaximumUserCount, 6);
    VisitorUnit& visitor = Visitor();
    // Sends the visitor to the ticket office and puts it in the line there. From here each Arrive
    // completes one leg of the walk, so the number and order of these calls must match the route.
    visitor.SetVisit();
    ASSERT_EQ(office.building->_currentPlayingVisitor, 1);
    ASSERT_TRUE(Arrive(visitor)) << "the slot at the counter";
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    ASSERT_TRUE(engine().RunUntil(60, [&visitor] { return visitor.visitLevel == 1; }))
        << "waited for the ticket";
    EXPECT_EQ(visitor.visit, FacilityKeys::KidsRide01);
    ASSERT_TRUE(Arrive(visitor)) << "the ticket office's entrance";
    // The ticket alone did not free the place in line: the visitor leaves the office's line, and
    // is counted into the park, on reaching this entrance.
    EXPECT_EQ(office.building->_currentPlayingVisitor, 0);
    EXPECT_EQ(manager().CurrentUserCount, 1);
    ASSERT_TRUE(Arrive(visitor)) << "the ride's entry point";
    ASSERT_TRUE(Arrive(visitor)) << "the ride's counter";
    ASSERT_TRUE(Arrive(visitor)) << "its place at the ride's counter";
    ASSERT_TRUE(engine().RunUntil(120, [&visitor] { return visitor.visitLevel == 2; }))
        << "waited for the ride";
    // The walk-through ride takes the visitor out of its line as it enters, so count and line are
    // both back at 0 once the ride is done.
    EXPECT_EQ(manager().CurrentUserCount, 0);
    EXPECT_EQ(ride.building->_currentPlayingVisitor, 0);
    EXPECT_EQ(ride.pile->Money, 6) << "the first kids' ride earns 6 at level 0";
    EXPECT_EQ(visitor.visit, FacilityKeys::TicketOffice) << "it walks out after the ride";
}

TEST_F(BuildingTest, ServiceTimesFollowTheFacilityAndLevel) {
    using B = Building;
    // These are the same times the staffed office is measured against, read here straight from the
    // static function without a scene.
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 0, nullptr), 1.5f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 1, nullptr), 0.7f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::TicketOffice, 2, nullptr), 0.3f);
    EXPECT_FLOAT_EQ(B::ServiceTime(FacilityKeys::SnackShop, 2, nullptr), 1.0f);
    Parts ride = Make({.key = FacilityKeys::KidsRide03});
    EXPECT_FLOAT_EQ(ride.building->queueTicketSpacing(), 1.0f);
}

}  // namespace
