/*
 * Checks how the mascot event shares out its candy, picks its next visitor and runs from start to
 * end. The sharing and ordering tests need no scene. The fixture tests build a spawner, a manager
 * and a registry of spots, then call Init, which takes free spots out of the registry and pairs
 * each with a visitor. From there frames are run to let the dance, the candy drops and the
 * visitors' way home play out, at 60 frames to the second. The free spots, the pairs and the isOn
 * flag together show how far the event has got.
 */
#include "game/characters/mascot/DancingMascotManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/income/TriggerMoney.h"
#include "tests/support/AvatarFixture.h"

namespace {

using platform::Vector3;

// One split: the candy in total, the number of visitors, and the candy expected from each walk in
// order. The walks list needs one entry per visitor, since the test indexes it by walk.
struct SplitCase {
    int total;
    int visitors;
    std::vector<int> walks;
};

class MascotCandySplit : public testing::TestWithParam<SplitCase> {};

// Each walk but the last drops the even share; the last adds what the division left.
TEST_P(MascotCandySplit, EachWalkDropsItsShareAndTheWalksDropTheWholeTotal) {
    const SplitCase& c = GetParam();
    DancingMascotManager manager;
    // The total has to be in place before ShareCandy divides it, and ShareCandy has to run before
    // the first CandyOfWalk.
    manager._totalCurrency = c.total;
    manager.ShareCandy(c.visitors);
    int dropped = 0;
    for (int walk = 0; walk < c.visitors; ++walk) {
        const int candy = manager.CandyOfWalk(walk == c.visitors - 1);
        EXPECT_EQ(candy, c.walks[static_cast<std::size_t>(walk)]) << c.total << " over " << c.visitors;
        dropped += candy;
    }
    EXPECT_EQ(dropped, c.total);
}

// 7 over 2 gives an even share of 3, and the last walk adds the 1 left over to make 4. With 1 over
// 2 the share is 0, so the last walk alone carries the candy. A total of 0 must still answer 0 for
// each walk.
INSTANTIATE_TEST_SUITE_P(Totals, MascotCandySplit,
                         testing::Values(SplitCase{7, 2, {3, 4}}, SplitCase{1, 2, {0, 1}},
                                         SplitCase{0, 3, {0, 0, 0}}, SplitCase{20, 4, {5, 5, 5, 5}},
                                         SplitCase{5, 1, {5}}));

TEST(MascotOrderTest, TheNearestVisitorWinsMeasuredFromWhereTheMascotSetsOff) {
    std::vector<Vector3> waiting = {{5, 0, 0}, {2, 0, 0}, {8, 0, 0}};
    Vector3 mascot{0, 0, 0};
    std::vector<float> visited;
    while (!waiting.empty()) {
        // From x = 0 the distances are 5, 2 and 8, so index 1 is taken. From x = 2 the remaining
        // ones are 3 and 6 away, which leads to 5 and then 8. Moving the mascot and erasing the
        // visited entry before the next query keeps the indices in step with the list.
        const int next = DancingMascotManager::NearestIndex(waiting, mascot);
        mascot = waiting[static_cast<std::size_t>(next)];
        visited.push_back(mascot.x);
        waiting.erase(waiting.begin() + next);
    }
    EXPECT_EQ(visited, (std::vector<float>{2, 5, 8}));
}

TEST(MascotOrderTest, ATieGoesToTheEarlierPairAndNoPairsAnswerTheFirst) {
    EXPECT_EQ(DancingMascotManager::NearestIndex({{3, 0, 0}, {-3, 0, 0}}, {0, 0, 0}), 0);
    // The tied pair sits behind a farther entry, so the answer 1 shows that the first of the
    // equals wins, not simply the front of the list.
    EXPECT_EQ(DancingMascotManager::NearestIndex({{9, 0, 0}, {0, 0, 4}, {0, 0, -4}}, {0, 0, 0}), 1);
    // The 0 returned for an empty list is not a usable index, so a caller has to test for
    // emptiness first, as the loop above does.
    EXPECT_EQ(DancingMascotManager::NearestIndex({}, {0, 0, 0}), 0);
}

// The shipped pool and tables, a visitor spawner and a spot registry with as many spots as asked for.
class DancingMascotTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject::Create("VisitorSpawner")
            ->AddComponent<TALMERIX::Component::Visitors::VisitorSpawner>();
        manager_ = platform::GameObject::Create("DancingMascotManager")->AddComponent<DancingMascotManager>();
        // Lets a frame pass before a test calls Init, so the new components aren't used in the
        // same frame they were added.
        engine().RunFrames(1);
    }
    TALMERIX::Ads::RVCreatePoint& Spots(int count) {
        platform::GameObject* registry = platform::GameObject::Create("RVCreatePoint");
        // The registry stays inactive until area0Points is full. The tests read the free spots
        // from rvItemPoints, which nothing here fills, so the registry must build that list itself
        // and needs all the points by the time it is switched on.
        registry->SetActive(false);
        auto* points = registry->AddComponent<TALMERIX::Ads::RVCreatePoint>();
        for (int i = 0; i < count; ++i) {
            platform::GameObject* spot = platform::GameObject::Create("Spot");
            // Spots stand at x = 3, 6, 9 and so on, so none coincides with the origin where most
            // of the tests start the mascot.
            spot->transform().set_position({static_cast<float>(3 * i + 3), 0, 0});
            points->area0Points.emplace_back(spot);
        }
        registry->SetActive(true);
        return *points;
    }
    static std::vector<TriggerMoney*> Piles() {
        std::vector<TriggerMoney*> piles;
        for (TriggerMoney* pile : platform::Object::FindObjectsOfType<TriggerMoney>()) {
            // Piles without candy are skipped, so the size of the result counts only piles that
            // hold some.
            if (pile->Candy() > 0) {
                piles.push_back(pile);
            }
        }
        return piles;
    }

    platform::Ref<DancingMascotManager> manager_;
};

TEST_F(DancingMascotTest, TheEventsCandyIsTheStagesMascotShareOfTheLevelsCandyCutToAWholeNumber) {
    // Stage1 level 1: half of a reward of 10 candy.
    EXPECT_EQ(DancingMascotManager::EventCandy(), 5);
}

TEST_F(DancingMascotTest, OneFreeSpotForThreeVisitorsPlacesOneWithTheWholeReward) {
    TALMERIX::Ads::RVCreatePoint& points = Spots(1);
    // Fetched before Init, which takes the spot out of rvItemPoints and leaves the list empty.
    platform::GameObject* spot = points.rvItemPoints.front().Get();
    // Makes the event want more visitors than there are spots. The pairs, and the candy split with
    // them, must follow the visitors really placed.
    TALMERIX::AreaManager::Instance().lastArea = 2;
    manager_->Init({0, 0, 0}, points);
    // Stops the test here if no pair was made, because front() on an empty vector is undefined.
    ASSERT_EQ(manager_->pairs.size(), 1U);
    EXPECT_EQ(manager_->pairCount, 1);
    EXPECT_TRUE(points.rvItemPoints.empty());
    EXPECT_EQ(manager_->pairs.front().first.Get(), spot);
    EXPECT_EQ(manager_->pairs.front().second->transform().position(), spot->transform().position());
    // The only walk is also the last one, so it carries the whole total with nothing held back for
    // visitors who found no spot.
    EXPECT_EQ(manager_->CandyOfWalk(true), manager_->_totalCurrency);
    EXPECT_TRUE(manager_->isOn);
    EXPECT_TRUE(manager_->workerStaff->gameObject().activeSelf());
    // Dressed as the first stage's mascot.
    ASSERT_TRUE(manager_->workerStaff->anim);
    EXPECT_EQ(manager_->workerStaff->anim->gameObject().name(), "Mascot_Worker_st1");
    EXPECT_EQ(manager_->workerStaff->anim->transform().parent(), &manager_->workerStaff->transform());
}

TEST_F(DancingMascotTest, WithNoFreeSpotTheWholeCandyDropsAtTheSpawnAndTheEventEnds) {
    TALMERIX::Ads::RVCreatePoint& points = Spots(0);
    manager_->Init({15, 0, 15}, points);
    engine().RunFrames(30);
    EXPECT_FALSE(manager_->isOn);
    EXPECT_TRUE(manager_->pairs.empty());
    EXPECT_FALSE(manager_->workerStaff->gameObject().activeSelf());
    // Compares a number of piles with an amount of candy: the 5 candy of the first stage must lie
    // as 5 separate piles.
    EXPECT_EQ(static_cast<int>(Piles().size()), DancingMascotManager::EventCandy());
}

TEST_F(DancingMascotTest, AMissingBodyIsLoggedAndCallsTheDanceOff) {
    TALMERIX::Ads::RVCreatePoint& points = Spots(2);
    manager_->dollStaffKey = "NoSuchBody";
    // Recording starts after the spots are made, so the single error counted comes from Init.
    platform::testing::LogRecorder log;
    manager_->Init({0, 0, 0}, points);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_FALSE(manager_->isOn);
    // Both spots are still free: an event that fails to start must not keep any of them taken.
    EXPECT_EQ(points.rvItemPoints.size(), 2U);
}

TEST_F(DancingMascotTest, EndingTheSceneMidDanceCancelsEveryWaitSilently) {
    TALMERIX::Ads::RVCreatePoint& points = Spots(1);
    manager_->Init({0, 0, 0}, points);
    // Without a mesh the body has no way to walk: it counts as arrived at once and dances.
    engine().RunFrames(60);
    // An empty queue means the walk is behind it, so the scene ends during the dance and not
    // before it.
    ASSERT_TRUE(manager_->workerStaff->actionQueue.empty());
    platform::testing::LogRecorder log;
    manager_->gameObject().SetActive(false);
    // Twelve seconds outlast both the 5 s and the 10 s wait, so any step that survived the
    // switch-off would have shown itself.
    engine().RunFrames(60 * 12);
    // Without the cancellation the visitor would have been sent home after 5 s and the event ended after 10.
    EXPECT_EQ(manager_->pairs.size(), 1U);
    EXPECT_TRUE(manager_->isOn);
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
    EXPECT_EQ(log.count(platform::LogType::Exception), 0);
}

TEST_F(DancingMascotTest, TheEventIsOnFromItsStartToItsEndAndTheSpotIsFreeOnceTheVisitorIsHome) {
    TALMERIX::Ads::RVCreatePoint& points = Spots(1);
    // Unlike the other tests, this one expects the spot to come back after the visitor has left,
    // so the registry is also made reachable through TriggerManager.
    TALMERIX::Azurel::TriggerManager::Instance().RVCreatePoint = &points;
    manager_->Init({0, 0, 0}, points);
    ASSERT_TRUE(manager_->isOn);
    // Kept aside because the pair is gone once the dance ends, while the visitor is still checked
    // twice after that.
    VisitorUnit* visitor = manager_->pairs.front().second.Get();
    // Without a mesh the body counts as arrived at once: the dance runs from here.
    engine().RunFrames(60 * 5 + 10);
    // The dance is over: the visitor jumps for joy on its spot, which stays taken.
    EXPECT_TRUE(manager_->pairs.empty());
    EXPECT_TRUE(manager_->isOn);
    EXPECT_TRUE(points.rvItemPoints.empty());
    EXPECT_TRUE(visitor->gameObject().activeSelf());
    // A second stretch of 5 s for the jump for joy. The 10 extra frames in each stretch leave room
    // for steps that take a frame to follow a timer.
    engine().RunFrames(60 * 5 + 10);
    EXPECT_FALSE(manager_->isOn);
    EXPECT_FALSE(manager_->workerStaff->gameObject().activeSelf());
    // The visitor has gone home (at once without a mesh): its spot is free again.
    EXPECT_EQ(points.rvItemPoints.size(), 1U);
    EXPECT_FALSE(visitor->gameObject().activeSelf());
}

}  // namespace
