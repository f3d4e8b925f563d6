#include "game/characters/visitors/VisitorUnit.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorAnimController.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/CharacterModel.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/chairs/Chair.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/game/characters/visitors/VisitorFixture.h"

namespace {

using Kind = FacilityAttraction::Kind;

// A ride of a chosen kind whose use the test ends itself.
class KindRide : public platform::Behaviour, public FacilityAttraction {
public:
    Kind kind = Kind::Type1;
    Kind AttractionKind() const override { return kind; }
    bool IsServeBlocked() const override { return false; }
    void Entrance(VisitorUnit& /*visitor*/) override {}
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }
};

class VisitorUnitTest : public testing_support::VisitorTest {
protected:
    // A built, staffed facility of `key` at `x` along the floor.
    Parts Built(FacilityKeys key, float x, int maxWaiting = 6) {
        return Make(
            {.key = key, .level = 0, .hired = true, .maxWaiting = maxWaiting, .position = {x, 0, 10}});
    }
    // A pooled visitor from the shipped template, set up by `spawner`.
    VisitorUnit& Spawned(VisitorSpawner& spawner) {
        platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("Visitor");
        object->transform().set_position({0.0f, 0.0f, -20.0f});
        VisitorUnit& visitor = *object->GetComponent<VisitorUnit>();
        visitor.SetSpawner(spawner);
        return visitor;
    }
    // A stand-in that has been through the ticket office and last visited `previous`.
    VisitorUnit& Ticketed(FacilityKeys previous) {
        VisitorUnit& visitor = Bubbled();
        visitor.visitLevel = 1;
        visitor.prevVisit = previous;
        return visitor;
    }
    static bool Queued(const Parts& parts, const VisitorUnit& visitor) {
        const auto& list = parts.building->visitorList;
        return std::count(list.begin(), list.end(), &visitor) == 1;
    }
};

struct LimitCase {
    Enums::Stage stage;
    int lastArea;
    int visits;
};

// The visit limit is the open areas plus one, and one more on the fifth stage.
TEST_F(VisitorUnitTest, TheVisitLimitFollowsTheOpenAreasAndTheStage) {
    for (const LimitCase& c : std::vector<LimitCase>{{Enums::Stage::Stage1, 0, 1},
                                                     {Enums::Stage::Stage5, 0, 2},
                                                     {Enums::Stage::Stage1, 2, 3},
                                                     {Enums::Stage::Stage5, 1, 3}}) {
        TALMERIX::DB::DataManager::user.SelectedStage = c.stage;
        TALMERIX::AreaManager::Instance().lastArea = c.lastArea;
        VisitorUnit& visitor = Spawned(Spawner());
        EXPECT_EQ(visitor.maxRideAttraction, c.visits)
            << "stage " << static_cast<int>(c.stage) << ", " << c.lastArea << " areas open";
    }
}

// One visit done with a limit of one: the visitor walks out.
TEST_F(VisitorUnitTest, AVisitorLeavesOnceItsVisitsReachTheLimit) {
    Built(FacilityKeys::TicketOffice, 0);
    Built(FacilityKeys::KidsRide02, 10);
    manager().BuildingSort();
    VisitorUnit& visitor = Ticketed(FacilityKeys::TicketOffice);
    visitor.maxRideAttraction = 1;
    visitor.visit = FacilityKeys::KidsRide01;
    visitor.NextOrder();
    EXPECT_EQ(visitor.prevVisit, FacilityKeys::KidsRide01);
    EXPECT_EQ(visitor.visit, FacilityKeys::TicketOffice) << "it leaves although another facility has room";
}

// After a ride of kind 1, 2 or 3 the visitor leaves at once; after a seated ride it chooses again.
TEST_F(VisitorUnitTest, RidesOfTheFirstThreeKindsEndTheVisit) {
    struct Case {
        Kind kind;
        bool leaves;
    };
    for (const Case& c : std::vector<Case>{
             {Kind::Type1, true}, {Kind::Type2, true}, {Kind::Type3, true}, {Kind::Type4, false}}) {
        TALMERIX::DB::DataManager::stageDataDic.clear();
        FacilityManager::Instance()._buildingDic.clear();
        Parts ride = Make({.key = FacilityKeys::KidsRide01,
                           .level = 0,
                           .hired = true,
                           .kind = [&c](platform::GameObject& building) {
                               building.AddComponent<KindRide>()->kind = c.kind;
                           }});
        Built(FacilityKeys::KidsRide02, 10);
        manager().BuildingSort();
        VisitorUnit& visitor = Ticketed(FacilityKeys::TicketOffice);
        visitor.maxRideAttraction = 5;
        visitor.visit = FacilityKeys::KidsRide01;
        visitor.building = ride.building;
        visitor.NextOrder();
        EXPECT_EQ(visitor.visit == FacilityKeys::TicketOffice, c.leaves)
            << "kind " << static_cast<int>(c.kind);
        EXPECT_EQ(visitor.currentRideAttraction, 1);
    }
}

// When only the facility just visited is open the visitor leaves; straight from the ticket office it waits
// at the office's exit, trying every frame, and goes in the frame the facility has room again.
TEST_F(VisitorUnitTest, WithNothingElseOpenAVisitorLeavesOrRetriesEachFrame) {
    Built(FacilityKeys::TicketOffice, 0);
    Parts ride = Built(FacilityKeys::KidsRide01, 10, 2);
    manager().BuildingSort();

    VisitorUnit& visited = Ticketed(FacilityKeys::KidsRide01);
    visited.SetVisit();
    EXPECT_EQ(visited.visit, FacilityKeys::TicketOffice) << "it walks out";
    EXPECT_FALSE(Queued(ride, visited));

    ride.building->_currentPlayingVisitor = 2;
    VisitorUnit& fresh = Ticketed(FacilityKeys::TicketOffice);
    fresh.SetVisit();
    engine().RunFrames(30);
    EXPECT_EQ(fresh.visit, FacilityKeys::KidsRide01) << "it keeps asking the full ride";
    EXPECT_FALSE(Queued(ride, fresh));
    ride.building->_currentPlayingVisitor = 1;
    engine().RunFrames(1);
    EXPECT_TRUE(Queued(ride, fresh)) << "taken in the next frame, once";
    engine().RunFrames(5);
    EXPECT_TRUE(Queued(ride, fresh));
}

// A visitor holding an item never picks a goods shop.
TEST_F(VisitorUnitTest, AVisitorHoldingAnItemPassesTheGoodsShops) {
    for (const bool holding : {true, false}) {
        TALMERIX::DB::DataManager::stageDataDic.clear();
        FacilityManager::Instance()._buildingDic.clear();
        Parts shop = Built(FacilityKeys::GoodsShop_01, 10);
        manager().BuildingSort();
        VisitorUnit& visitor = Ticketed(FacilityKeys::KidsRide01);
        visitor.isEquip = holding;
        visitor.SetVisit();
        EXPECT_EQ(Queued(shop, visitor), !holding) << (holding ? "holding" : "empty-handed");
    }
}

// A new visitor that the full ticket office refuses asks again every frame and gets in once there is room.
TEST_F(VisitorUnitTest, AFreshVisitorRefusedByAFullTicketOfficeIsRetriedEachFrame) {
    Parts office = Built(FacilityKeys::TicketOffice, 0, 2);
    manager().BuildingSort();
    office.building->_currentPlayingVisitor = 2;
    VisitorUnit& visitor = Bubbled();
    visitor.SetVisit();
    engine().RunFrames(60);
    EXPECT_FALSE(Queued(office, visitor));
    office.building->_currentPlayingVisitor = 0;
    engine().RunFrames(1);
    EXPECT_TRUE(Queued(office, visitor));
    EXPECT_EQ(office.building->_currentPlayingVisitor, 1);
}

// Ticket office, then the main plaza, then out: the visitor leaves the office's line on its way, the park
// counts it inside while it plays at the plaza and not once it has left.
TEST_F(VisitorUnitTest, TheCountReturnsToItsStartOverTicketThenPlaza) {
    Parts office = Built(FacilityKeys::TicketOffice, 0);
    Make({.key = FacilityKeys::MainPlace, .level = 0, .pad = false, .staff = false, .position = {10, 0, 10}});
    manager().BuildingSort();
    manager().MaximumUserCount = 6;
    VisitorUnit& visitor = Bubbled();
    visitor.SetVisit();
    ASSERT_TRUE(Arrive(visitor)) << "the slot at the counter";
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    ASSERT_TRUE(engine().RunUntil(120, [&visitor] { return visitor.visitLevel == 1; }))
        << "waited for the ticket";
    EXPECT_EQ(visitor.visit, FacilityKeys::MainPlace);
    EXPECT_EQ(office.building->_currentPlayingVisitor, 0) << "out of the office's line";
    EXPECT_EQ(manager().CurrentUserCount, 1);
    ASSERT_TRUE(Arrive(visitor)) << "its spot at the plaza";
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&visitor] { return visitor.visitLevel == 2; }))
        << "waited for the plaza";
    EXPECT_EQ(visitor.visit, FacilityKeys::TicketOffice) << "it walks out";
    EXPECT_EQ(manager().CurrentUserCount, 0);
}

// A roll of 10 dresses the visitor as a VIP, 11 as a normal visitor.
TEST_F(VisitorUnitTest, ASkinRollOfTenIsVipAndElevenIsNot) {
    const auto& stage = TALMERIX::GameInfo::StageSettingInfo.at(Enums::Stage::Stage1);
    const auto codes = [](const std::vector<TALMERIX::DB::VisitorSkinData>& skins) {
        std::vector<std::string> names;
        for (const auto& skin : skins) {
            names.push_back(skin.skinCode);
        }
        return names;
    };
    VisitorSpawner& spawner = Spawner();
    for (const int roll : {0, 10, 11, 99}) {
        VisitorUnit::skinRoll = [roll] { return roll; };
        VisitorUnit& visitor = Spawned(spawner);
        ASSERT_TRUE(visitor.modeling) << "roll " << roll;
        const auto names = codes(roll <= 10 ? stage.VisitorVipSkinData : stage.VisitorNormalSkinData);
        EXPECT_NE(std::find(names.begin(), names.end(), visitor.modeling->gameObject().name()), names.end())
            << "roll " << roll << " wore " << visitor.modeling->gameObject().name();
        EXPECT_TRUE(visitor.attachPoint_Head) << "the model's head";
        EXPECT_EQ(visitor.attachPoint_Head, visitor.modeling->attachPoint_Head);
    }
}

// Two moves queued without a stop each run their continuation once, in order; a stop between them drops
// the first.
TEST_F(VisitorUnitTest, EachQueuedContinuationRunsOnceUnlessTheVisitorStops) {
    for (const bool stop : {false, true}) {
        platform::GameObject* object = platform::GameObject::Create("Walker");
        object->transform().set_position({0.0f, 0.0f, -5.0f});
        object->AddComponent<platform::NavMeshAgent>()->set_speed(4.0f);
        VisitorUnit& visitor = *object->AddComponent<VisitorUnit>();
        engine().RunFrames(1);
        std::vector<int> ran;
        visitor.AddToQueue([&ran] { ran.push_back(1); }, {2.0f, 0.0f, -5.0f});
        if (stop) {
            visitor.StopMove();
            visitor.navMeshAgent->set_enabled(true);
        }
        visitor.AddToQueue([&ran] { ran.push_back(2); }, {4.0f, 0.0f, -5.0f});
        ASSERT_TRUE(engine().RunUntil(60 * 5, [&ran, stop] { return ran.size() == (stop ? 1u : 2u); }))
            << (stop ? "waited for the one continuation" : "waited for both continuations");
        engine().RunFrames(120);
        EXPECT_EQ(ran, (stop ? std::vector<int>{2} : std::vector<int>{1, 2}))
            << (stop ? "stopped" : "not stopped");
        platform::Object::Destroy(object);
    }
}

// A visitor walks to the ticket office's leave point, then to the park exit, and goes back to the pool.
TEST_F(VisitorUnitTest, ALeavingVisitorWalksOutByTheExitIntoThePool) {
    Parts office = Built(FacilityKeys::TicketOffice, 0);
    office.building->_leavePos = &office.facility->transform();
    VisitorSpawner& spawner = Spawner();
    spawner._curActiveCount = 1;
    VisitorUnit& visitor = Spawned(spawner);
    visitor.LeaveOrder();
    ASSERT_TRUE(engine().RunUntil(60 * 40, [&visitor] { return !visitor.gameObject().activeSelf(); }))
        << "waited for the visitor to reach the exit";
    EXPECT_EQ(spawner._curActiveCount, 0);
    EXPECT_EQ(visitor.visitLevel, 0);
    EXPECT_TRUE(visitor.modeling) << "the model stays until the next set-up";
}

// A scene event seats a visitor on seat 1 of its ride's rest chair: it walks there, sits with the chair's
// animation and faces the seat's look-at point; a seat the chair lacks leaves it where it is.
TEST_F(VisitorUnitTest, AVisitorSitsOnItsFacilitysChairFacingTheLookAtPoint) {
    Parts ride = Built(FacilityKeys::KidsRide01, 10);
    auto* chair = ride.building->gameObject().AddComponent<TALMERIX::Chair>();
    chair->_visitorAnimState = VisitorUnit::AnimState::isSitStandardStay;
    for (const float x : {8.0f, 6.0f}) {
        platform::GameObject* seat = platform::GameObject::Create("SeatPoint");
        seat->transform().set_position({x, 0.0f, 4.0f});
        chair->seatPoint.emplace_back(&seat->transform());
        platform::GameObject* look = platform::GameObject::Create("SeatLookAt");
        look->transform().set_position({x, 0.0f, 0.0f});
        chair->seatLookAtPoint.emplace_back(&look->transform());
    }
    ride.building->_Chair = chair;
    platform::GameObject* object = platform::GameObject::Create("Walker");
    object->transform().set_position({0.0f, 0.0f, -5.0f});
    object->AddComponent<platform::NavMeshAgent>()->set_speed(4.0f);
    auto* controller = object->AddComponent<TALMERIX::Animation::Customer::VisitorAnimController>();
    VisitorUnit& visitor = *object->AddComponent<VisitorUnit>();
    visitor.anim = object->AddComponent<platform::Animator>();
    visitor.anim->set_controller("Characters/Visitor");
    controller->Settings(visitor);
    visitor.building = ride.building;
    engine().RunFrames(1);

    ASSERT_TRUE(platform::TypeRegistry::Invoke(visitor, "Sitting", 3));
    engine().RunFrames(60);
    EXPECT_EQ(visitor.transform().parent(), nullptr) << "there is no seat 3";

    ASSERT_TRUE(platform::TypeRegistry::Invoke(visitor, "Sitting", 1));
    ASSERT_TRUE(engine().RunUntil(60 * 10, [&] {
        return visitor.transform().parent() == chair->seatPoint[1].Get();
    })) << "waited for the visitor to sit on seat 1";
    EXPECT_EQ(visitor.transform().localPosition(), platform::Vector3::zero());
    EXPECT_FALSE(visitor.navMeshAgent->enabled()) << "a seated visitor does not walk";
    EXPECT_EQ(visitor.anim->GetFloat("AnimState"),
              static_cast<float>(VisitorUnit::AnimState::isSitStandardStay));
    const platform::Vector3 facing = visitor.transform().forward();
    EXPECT_NEAR(facing.x, 0.0f, 1e-4f);
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "it faces the look-at point 4 m south";
}

}  // namespace
