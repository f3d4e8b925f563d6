#include "game/characters/visitors/VisitorSpawner.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/pools/ObjectPool.h"
#include "game/park/shops/Goods.h"
#include "tests/game/characters/visitors/VisitorFixture.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Visitors::VisitorSpawner;

class VisitorSpawnerTest : public testing_support::VisitorTest {
protected:
    static constexpr int kCapacity = 10;

    void SetUp() override {
        VisitorTest::SetUp();
        office_ = Make({.key = FacilityKeys::TicketOffice, .level = 0, .hired = true, .maxWaiting = 40});
        manager().BuildingSort();
        manager().MaximumUserCount = kCapacity;
    }

    Parts office_;
};

// A limit that holds the gate closed, and the step that opens it by one.
struct GateCase {
    const char* name;
    std::function<void(Building&, VisitorSpawner&)> close;
    std::function<void(Building&, VisitorSpawner&)> open;
};

// With 15 in the ticket office's lines, or the park's capacity plus 30 out, nobody comes for ten seconds;
// the frame the limit clears one visitor comes at once (the timer kept running), and only one.
TEST_F(VisitorSpawnerTest, TheGateHoldsAtItsLimitsAndLetsOneInTheFrameTheyClear) {
    const std::vector<GateCase> cases = {
        {"fifteen at the ticket office",
         [](Building& office, VisitorSpawner&) { office._currentPlayingVisitor = 15; },
         [](Building& office, VisitorSpawner&) { office._currentPlayingVisitor = 14; }},
        {"capacity plus 30 out",
         [](Building&, VisitorSpawner& spawner) { spawner._curActiveCount = kCapacity + 30; },
         [](Building&, VisitorSpawner& spawner) { spawner._curActiveCount = kCapacity + 29; }},
    };
    for (const GateCase& c : cases) {
        office_.building->_currentPlayingVisitor = 0;
        VisitorSpawner& spawner = Spawner();
        c.close(*office_.building, spawner);
        const int closed = spawner._curActiveCount;
        spawner.StartSpawn();
        engine().RunFor(10.0);
        EXPECT_TRUE(spawner.isSpawn) << c.name;
        EXPECT_EQ(spawner._curActiveCount, closed) << c.name << ": nobody while closed";
        EXPECT_TRUE(spawner.visitorList.empty()) << c.name;
        c.open(*office_.building, spawner);
        const int opened = spawner._curActiveCount;
        engine().RunFrames(1);
        EXPECT_EQ(spawner._curActiveCount, opened + 1) << c.name << ": one in the frame it opened";
        EXPECT_EQ(spawner.visitorList.size(), 1u) << c.name;
        engine().RunFor(5.0);
        EXPECT_EQ(spawner._curActiveCount, opened + 1) << c.name << ": closed again behind it";
        spawner.StopAllCoroutines();
    }
}

// With the gate open visitors come one a second, never two in a frame, each queued at the ticket office.
TEST_F(VisitorSpawnerTest, VisitorsComeOneASecondIntoTheTicketOffice) {
    VisitorSpawner& spawner = Spawner();
    spawner.StartSpawn();
    int before = 0;
    int frames = 0;
    ASSERT_TRUE(engine().RunUntil(60 * 6, [&] {
        EXPECT_LE(spawner._curActiveCount - before, 1) << "two in one frame";
        before = spawner._curActiveCount;
        ++frames;
        return spawner._curActiveCount == 5;
    })) << "waited for five visitors";
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 5.0f, 0.1f);
    EXPECT_EQ(office_.building->visitorList.size(), 5u);
    for (const auto& visitor : spawner.visitorList) {
        EXPECT_EQ(visitor->building, office_.building);
        EXPECT_EQ(visitor->transform().parent(), &spawner.transform());
    }
}

// Runs the spawner's stop-all; false when it did not end within ten frames.
bool StopAll(platform::Engine& engine, VisitorSpawner& spawner) {
    bool stopped = false;
    [](VisitorSpawner& stopping, bool& done) -> platform::Task<void> {
        co_await stopping.VisitorAllStop();
        done = true;
    }(spawner, stopped)
                                                    .Forget();
    return engine.RunUntil(10, [&stopped] { return stopped; });
}

// Stop-all stops the arrivals and leaves each visitor standing, its agent off and its model given back.
TEST_F(VisitorSpawnerTest, StopAllLeavesEveryVisitorStandingWithoutItsModel) {
    VisitorSpawner& spawner = Spawner();
    spawner.StartSpawn();
    ASSERT_TRUE(engine().RunUntil(60 * 4, [&spawner] { return spawner._curActiveCount == 3; }));
    ASSERT_TRUE(StopAll(engine(), spawner)) << "waited for the stop-all";
    std::vector<platform::Vector3> positions;
    for (const auto& visitor : spawner.visitorList) {
        EXPECT_FALSE(visitor->navMeshAgent->enabled());
        EXPECT_FALSE(visitor->modeling);
        positions.push_back(visitor->transform().position());
    }
    engine().RunFor(3.0);
    EXPECT_EQ(spawner._curActiveCount, 3) << "nobody else came";
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(spawner.visitorList[i]->transform().position(), positions[i])
            << "visitor " << i << " stood";
    }
}

// Stop-all gives souvenirs held in hand back to the pool; any other held item is left alone.
TEST_F(VisitorSpawnerTest, StopAllGivesGoodsInHandBack) {
    VisitorSpawner& spawner = Spawner();
    spawner.StartSpawn();
    ASSERT_TRUE(engine().RunUntil(60 * 4, [&spawner] { return spawner._curActiveCount == 2; }));
    platform::GameObject* souvenir = ObjectPool::Instance().GetObjectFromPool("Goods");
    ASSERT_NE(souvenir, nullptr);
    souvenir->SetActive(true);
    platform::GameObject* cup = ObjectPool::Instance().GetObjectFromPool("Trash");
    cup->SetActive(true);
    VisitorUnit& buyer = *spawner.visitorList[0];
    VisitorUnit& other = *spawner.visitorList[1];
    buyer.SetEquip(true, souvenir->GetComponent<Goods>());
    other.SetEquip(true, cup->GetComponent<TALMERIX::Component::Stackable::Trashes>());
    ASSERT_TRUE(StopAll(engine(), spawner)) << "waited for the stop-all";
    EXPECT_FALSE(buyer._equipItem);
    EXPECT_FALSE(souvenir->activeSelf()) << "back in the pool";
    EXPECT_TRUE(other._equipItem);
    EXPECT_TRUE(cup->activeSelf());
}

// A decorative visitor stands where it was made, dressed, its agent off, and is not counted.
TEST_F(VisitorSpawnerTest, ADecorativeVisitorIsDressedStillAndUncounted) {
    VisitorSpawner& spawner = Spawner();
    platform::GameObject* object = spawner.NoActionVisitorSpawn();
    ASSERT_NE(object, nullptr);
    const VisitorUnit& visitor = *object->GetComponent<VisitorUnit>();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(visitor.modeling);
    EXPECT_FALSE(visitor.navMeshAgent->enabled());
    EXPECT_EQ(spawner._curActiveCount, 0);
    EXPECT_TRUE(spawner.visitorList.empty());
}

}  // namespace
