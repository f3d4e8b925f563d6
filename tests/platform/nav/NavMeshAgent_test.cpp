/*
 * Runs NavMeshAgent components inside a whole engine, from scene files written as JSON by the
 * fixture. Loading a scene gives the mesh from its walkable surfaces, and each engine tick then
 * computes pending paths and moves the agents' transforms, so a test sets a destination, runs
 * frames and looks at where the object stands. Besides walking, the tests cover what changes under
 * an agent: its area mask, its enabled state, its position and the scene itself. Scenes replace
 * one another, and the mesh that the static NavMesh queries see changes with them.
 */
#include "platform/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::NavMesh;
using platform::NavMeshAgent;
using platform::NavMeshHit;
using platform::NavMeshPathStatus;
using platform::SceneManager;
using platform::Vector3;

// A 20 x 20 m floor with a wall from z = -6 to z = 6 across it, and a walker west of the wall.
constexpr const char* kWalled = R"({"objects": [
  {"name": "Floor", "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [20, 0, 20]}}]},
  {"name": "Wall", "position": [0, 1, 0], "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"size": [2, 2, 12], "area": 1}}]},
  {"name": "Walker", "position": [-5, 0, 0], "components": [{"type": "platform.NavMeshAgent",
     "fields": {"speed": 4, "stoppingDistance": 0.1}}]}
]})";

// Two banks joined only by a Water bridge, and a walker on the west bank.
constexpr const char* kBanks = R"({"objects": [
  {"name": "West", "position": [-6, 0, 0], "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [8, 0, 8]}}]},
  {"name": "East", "position": [6, 0, 0], "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [8, 0, 8]}}]},
  {"name": "Bridge", "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [4, 0, 4], "area": 3}}]},
  {"name": "Walker", "position": [-9, 0, 0], "components": [{"type": "platform.NavMeshAgent"}]}
]})";

// A floor far from the others' and nothing else.
constexpr const char* kFarFloor = R"({"objects": [
  {"name": "Floor", "position": [40, 0, 40], "components": [{"type": "platform.NavMeshWalkable",
     "fields": {"shape": 1, "size": [10, 0, 10]}}]}
]})";

// The scene files are written before each test, so a test can load any of the three by name and
// adds its own only for a special layout.
class NavMeshAgentTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scenes name their components by type string, so the types are registered before any
        // scene is loaded.
        platform::NavTypes::Register();
        WriteAsset("Scenes/Walled.json", kWalled);
        WriteAsset("Scenes/Banks.json", kBanks);
        WriteAsset("Scenes/FarFloor.json", kFarFloor);
    }

    // The scene must hold an object named Walker with a NavMeshAgent, since the lookup is
    // dereferenced directly; FarFloor has none and is loaded by other means. The reference points
    // into the scene and lasts only as long as that object does.
    NavMeshAgent& Load(const std::string& scene) {
        EXPECT_TRUE(engine().scenes().LoadNow(scene));
        engine().Tick();
        return *GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
    }

    // The arrival test the park's characters make once a frame.
    static bool Arrived(const NavMeshAgent& agent) {
        // The pending check comes first so that a request whose path is not yet computed never
        // counts as an arrival, whatever distance the agent reports meanwhile.
        return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance();
    }
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallOnTheFrameUpdateAndStopsWithinItsStoppingDistance) {
    NavMeshAgent& agent = Load("Walled");
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    // SetDestination only files the request; the path is computed by a later frame.
    EXPECT_TRUE(agent.pathPending());

    float farthestZ = 0.0f;
    const bool arrived = engine().RunUntil(600, [&] {
        // Sampled inside the condition because it runs as frames pass; the final position alone
        // could not show which way the agent went.
        farthestZ = std::max(farthestZ, std::fabs(agent.transform().position().z));
        // Being within the stopping distance is not yet being at rest, so the run goes on until
        // the velocity is zero too, and the distances below are final.
        return Arrived(agent) && agent.velocity() == Vector3::zero();
    });
    ASSERT_TRUE(arrived);
    EXPECT_GT(farthestZ, 6.0f);
    // The scene sets stoppingDistance to 0.1, so the agent rests 0.1 m short of the goal, both
    // along the path and in a straight line.
    EXPECT_NEAR(agent.remainingDistance(), 0.1f, 0.01f);
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {5, 0, 0}), 0.1f, 0.02f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // It faces the way it last walked: roughly east, back from the wall's end.
    EXPECT_GT(agent.transform().forward().x, 0.0f);
}

// Two walkers on one path, one set to avoid carefully and one not at all: agents do not avoid one another,
// so both walk the same line and arrive at the same frame; the settings read back as the file gave them.
TEST_F(NavMeshAgentTest, AvoidanceSettingsAreKeptAndChangeNoWalk) {
    WriteAsset("Scenes/Pair.json", R"({"objects": [
      {"name": "Floor", "components": [{"type": "platform.NavMeshWalkable",
         "fields": {"shape": 1, "size": [20, 0, 20]}}]},
      {"name": "Careful", "position": [-5, 0, 0], "components": [{"type": "platform.NavMeshAgent",
         "fields": {"obstacleAvoidanceType": 4, "avoidancePriority": 10}}]},
      {"name": "Careless", "position": [-5, 0, 0], "components": [{"type": "platform.NavMeshAgent",
         "fields": {"obstacleAvoidanceType": 0, "avoidancePriority": 90}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Pair"));
    engine().Tick();
    auto& careful = *GameObject::Find("Careful")->GetComponent<NavMeshAgent>();
    auto& careless = *GameObject::Find("Careless")->GetComponent<NavMeshAgent>();
    // The enum is read from its number in the file: 4 is the high quality setting and 0 is none.
    EXPECT_EQ(careful.obstacleAvoidanceType(), platform::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    EXPECT_EQ(careful.avoidancePriority(), 10);
    EXPECT_EQ(careless.obstacleAvoidanceType(), platform::ObstacleAvoidanceType::NoObstacleAvoidance);
    EXPECT_EQ(careless.avoidancePriority(), 90);
    // Both requests are made before the next tick, so the two agents start walking on the same
    // frame.
    ASSERT_TRUE(careful.SetDestination({5, 0, 0}));
    ASSERT_TRUE(careless.SetDestination({5, 0, 0}));
    for (int frame = 0; frame < 200; ++frame) {
        engine().Tick();
        // An assertion on every frame stops at the first difference and names the frame, where a
        // check at the end would miss paths that part and meet again.
        ASSERT_EQ(careful.transform().position(), careless.transform().position()) << "frame " << frame;
    }
    // Testing one walker is enough here, as the loop has shown the other at the same place.
    EXPECT_TRUE(Arrived(careful));
}

TEST_F(NavMeshAgentTest, RemovingAnAreaFromTheMaskWhileWalkingStopsTheAgentAtTheBank) {
    NavMeshAgent& agent = Load("Banks");
    ASSERT_TRUE(agent.SetDestination({9, 0, 0}));
    engine().RunFrames(20);
    ASSERT_TRUE(agent.hasPath());
    // Areas are bits in the mask: Water is area 3, so 1 << 3 = 8 is cleared and the other areas
    // stay allowed.
    agent.set_areaMask(agent.areaMask() & ~(1 << NavMesh::GetAreaFromName("Water")));
    // Changing the mask makes the agent ask for a new path by itself; no second SetDestination is
    // needed.
    EXPECT_TRUE(agent.pathPending());

    // Arrival is measured to the end of the partial path, so the agent counts as arrived although
    // it never reaches x = 9.
    ASSERT_TRUE(
        engine().RunUntil(600, [&] { return Arrived(agent) && agent.velocity() == Vector3::zero(); }));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // The west bank is 8 m wide around x = -6, so it ends at x = -2 where the bridge begins; the
    // bound leaves 0.1 m of slack.
    EXPECT_LT(agent.transform().position().x, -1.9f);
}

TEST_F(NavMeshAgentTest, TheMeshIsRebuiltAfterASceneLoadAndASurvivingAgentStandsOnIt) {
    NavMeshAgent& agent = Load("Walled");
    // Keeps the walker through the next load, so the reference taken from the first scene stays
    // valid after it.
    SceneManager::DontDestroyOnLoad(agent.gameObject());
    NavMeshHit hit;
    // The same two points are sampled before and after the load, and their answers must swap: (0,
    // 0, 8) is on the old floor only, (40, 0, 40) on the new one only.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 40}, hit, 0.5f, NavMesh::AllAreas));

    ASSERT_NE(SceneManager::LoadSceneAsync("FarFloor"), nullptr);
    // The asynchronous load takes effect during this tick, along with the new mesh.
    engine().Tick();
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({40, 0, 40}, hit, 0.5f, NavMesh::AllAreas));
    // The survivor stood west of the old wall, far from the new floor.
    EXPECT_FALSE(agent.isOnNavMesh());
    // The new floor spans 35 to 45 in x and z, so 100 is out of reach and the warp is refused,
    // while (41, 0, 42) lies on it.
    EXPECT_FALSE(agent.Warp({100, 0, 100}));
    ASSERT_TRUE(agent.Warp({41, 0, 42}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {41, 0, 42}), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentRefusesToWalkAndIsStoodWhereItWasWarpedWhenEnabled) {
    NavMeshAgent& agent = Load("Walled");
    agent.set_enabled(false);
    platform::testing::LogRecorder log;
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    // The answer is false because a disabled agent stands on no mesh, yet the object is still
    // moved; the transform keeps the place until the agent is enabled.
    EXPECT_FALSE(agent.Warp({-8, 0, 8}));
    EXPECT_EQ(agent.transform().position(), Vector3(-8, 0, 8));

    // Enabling stands the agent on the mesh at its transform's current position, so it can take a
    // destination straight away.
    agent.set_enabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({8, 0, 8}));
    ASSERT_TRUE(engine().RunUntil(600, [&] { return Arrived(agent); }));
    // The walk runs along z = 8 toward +x, so it ends short of the goal in x alone: 8 - 0.1 = 7.9.
    EXPECT_NEAR(agent.transform().position().x, 8.0f - agent.stoppingDistance(), 0.02f);
}

TEST_F(NavMeshAgentTest, AnObjectMovedByOtherCodeIsStoodOnTheMeshThereAndWalksOn) {
    NavMeshAgent& agent = Load("Walled");
    ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
    engine().Tick();
    // The transform is set directly, without Warp. The agent has to notice the jump, take its new
    // place on the mesh and keep the destination it already had.
    agent.transform().set_position({-8, 0, 0});
    ASSERT_TRUE(
        engine().RunUntil(600, [&] { return Arrived(agent) && agent.velocity() == Vector3::zero(); }));
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {-5, 0, 8}), 0.1f, 0.02f);
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsWarnedAboutAndBadSettingsAreDefaulted) {
    WriteAsset("Scenes/Astray.json", R"({"objects": [
      {"name": "Floor", "components": [{"type": "platform.NavMeshWalkable",
         "fields": {"shape": 1, "size": [10, 0, 10]}}]},
      {"name": "Walker", "position": [30, 0, 0], "components": [{"type": "platform.NavMeshAgent",
         "fields": {"speed": -1, "acceleration": 2}}]}
    ]})");
    // Recording starts before the load, because the messages come while the scene loads and runs
    // its first frame.
    platform::testing::LogRecorder log;
    NavMeshAgent& agent = Load("Astray");
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1);
    // The error is for the speed of -1, which falls back to 3.5; the acceleration of 2 is valid
    // and stays. The warning is for standing 30 m out, beyond a floor that ends at 5.
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_FLOAT_EQ(agent.speed(), 3.5f);
    EXPECT_FLOAT_EQ(agent.acceleration(), 2.0f);
}

TEST_F(NavMeshAgentTest, QueriesWithoutAMeshAnswerNothing) {
    // A scene with a floor comes first so that there is a mesh to lose. The queries below ask
    // about points on that floor and would succeed if the old mesh outlived its scene.
    ASSERT_TRUE(engine().scenes().LoadNow("FarFloor"));
    WriteAsset("Scenes/Bare.json", R"({"objects": []})");
    ASSERT_TRUE(engine().scenes().LoadNow("Bare"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 40}, hit, 5.0f, NavMesh::AllAreas));
    platform::NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({40, 0, 40}, {42, 0, 42}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

}  // namespace
