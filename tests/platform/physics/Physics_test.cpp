/*
 * Checks the physics queries: raycasts, sphere and box overlaps, their NonAlloc forms and the
 * layer collision matrix. Most tests place unit boxes at known points, run a query and compare the
 * names of the colliders found, so both the selection and its order are checked. Raycasts answer
 * by distance and overlaps by creation order. Filters come from layer masks, the trigger setting
 * and whether a collider is active.
 */
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/physics/LayerMask.h"
#include "tests/support/PhysicsFixture.h"

namespace {

using platform::BoxCollider;
using platform::Collider;
using platform::GameObject;
using platform::LayerMask;
using platform::LogType;
using platform::Physics;
using platform::Quaternion;
using platform::QueryTriggerInteraction;
using platform::Ray;
using platform::RaycastHit;
using platform::Ref;
using platform::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public testing_support::PhysicsFixture {
protected:
    // A solid unit box named `name` at `position`.
    static GameObject& Block(const std::string& name, Vector3 position) {
        GameObject& object = Placed(name, position);
        object.AddComponent<BoxCollider>();
        return object;
    }
    // Keeps the order of the answer, so that ElementsAre checks the sorting as well as the
    // members.
    static std::vector<std::string> Names(const std::vector<Collider*>& found) {
        std::vector<std::string> names;
        for (const Collider* collider : found) {
            names.push_back(collider->name());
        }
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.collider->name());
        }
        return names;
    }
};

TEST_F(QueryTest, RaycastAnswersTheNearestHitAndRaycastAllEveryHitNearestFirst) {
    Block("Far", {0.0f, 0.0f, 9.0f});
    Block("Near", {0.0f, 0.0f, 3.0f});
    Block("Aside", {5.0f, 0.0f, 3.0f});
    const Ray ray(Vector3::zero(), Vector3::forward());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->name(), "Near");
    // Near is centred at z = 3 with a half size of 0.5, so its front face lies at 2.5 and faces
    // back towards the ray.
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.point, Vector3(0.0f, 0.0f, 2.5f));
    EXPECT_EQ(hit.normal, Vector3::back());
    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Near", "Far"));
    // The limit of 5 leaves out Far, whose front face is at 8.5.
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 5.0f)), ElementsAre("Near"));
}

TEST_F(QueryTest, RaysSkipMaskedLayersTriggersWhenAskedAndCollidersTheyStartIn) {
    // The ray starts within this box, so no query below reports it, whatever the mask.
    Block("Inside", Vector3::zero());
    Block("Hidden", {0.0f, 0.0f, 2.0f}).set_layer(LayerMask::NameToLayer("Ignore Raycast"));
    Volume("See-through", {0.0f, 0.0f, 4.0f});
    Block("Wall", {0.0f, 0.0f, 6.0f}).set_layer(LayerMask::NameToLayer("Ground"));
    const Ray ray(Vector3::zero(), Vector3::forward());

    // With no mask given, the Ignore Raycast layer is left out while triggers still count.
    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("See-through", "Wall"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 100.0f, Physics::kDefaultRaycastLayers,
                                          QueryTriggerInteraction::Ignore)),
                ElementsAre("Wall"));
    EXPECT_THAT(Names(Physics::RaycastAll(ray, 100.0f, LayerMask::GetMask("Ground"))), ElementsAre("Wall"));
    // Changes the global default that a query follows when it names no trigger mode. The explicit
    // Collide further down overrides it, and kAllLayers brings Hidden back.
    Physics::set_queriesHitTriggers(false);
    EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("Wall"));
    EXPECT_THAT(
        Names(Physics::RaycastAll(ray, 100.0f, Physics::kAllLayers, QueryTriggerInteraction::Collide)),
        ElementsAre("Hidden", "See-through", "Wall"));
}

TEST_F(QueryTest, RaycastNonAllocFillsTheNearestHitsThatFit) {
    Block("A", {0.0f, 0.0f, 2.0f});
    Block("B", {0.0f, 0.0f, 4.0f});
    Block("C", {0.0f, 0.0f, 6.0f});
    // Room for two of the three boxes in line: the result is the number written, not the number
    // hit, and the farthest one is dropped.
    std::array<RaycastHit, 2> hits;
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3::zero(), Vector3::forward()), hits), 2);
    EXPECT_EQ(hits[0].collider->name(), "A");
    EXPECT_EQ(hits[1].collider->name(), "B");
}

TEST_F(QueryTest, OverlapsAnswerInCreationOrderOnTheMaskedLayers) {
    Block("First", {1.0f, 0.0f, 0.0f});
    Block("Second", {-1.0f, 0.0f, 0.0f}).set_layer(LayerMask::NameToLayer("Item"));
    Block("Third", {0.0f, 0.0f, 1.0f});
    Block("Away", {0.0f, 0.0f, 9.0f});

    // First, Second and Third each have a face 0.5 from the origin, so a radius of 1 reaches them
    // and the radius of 0.4 below reaches none. All three are equally near, so only creation order
    // can tell them apart.
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.0f)),
                ElementsAre("First", "Second", "Third"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 1.0f, LayerMask::GetMask("Item"))),
                ElementsAre("Second"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3::zero(), 0.4f)), IsEmpty());
}

TEST_F(QueryTest, NonAllocOverlapsWriteWhatFitsAndLeaveTheRestOfTheBuffer) {
    Block("First", Vector3::zero());
    Block("Second", Vector3::zero());
    GameObject& marker = Block("Marker", {50.0f, 0.0f, 0.0f});
    // The marker fills the last slot, which lies outside both spans passed below; it must still be
    // there at the end.
    std::array<Ref<Collider>, 3> buffer{nullptr, nullptr, marker.GetComponent<Collider>()};

    // Both boxes overlap the sphere but the span holds one, so the count is 1 and the second slot
    // stays unset.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero(), 1.0f, std::span(buffer).first(1)), 1);
    EXPECT_EQ(buffer[0]->name(), "First");
    EXPECT_TRUE(buffer[1].IsUnset());
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3::zero(), Vector3::one(), std::span(buffer).first(2)), 2);
    EXPECT_EQ(buffer[1]->name(), "Second");
    EXPECT_EQ(buffer[2]->name(), "Marker");
}

TEST_F(QueryTest, OverlapBoxTurnsWithItsOrientation) {
    Block("Corner", {1.6f, 0.0f, 1.6f});
    // These are half sizes. Corner covers 1.1 to 2.1 in x and z, so the unturned bar, only 0.1
    // deep in z, misses it. Turned by -45 degrees the bar points between +x and +z, and its reach
    // of 2.5 passes Corner's near edge at 1.1 * 1.414 = 1.56. Read as a full size it would reach
    // 1.25 and miss.
    const Vector3 thin(2.5f, 0.1f, 0.1f);
    EXPECT_THAT(Names(Physics::OverlapBox(Vector3::zero(), thin)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox(Vector3::zero(), thin, Quaternion::Euler(0.0f, -45.0f, 0.0f))),
                ElementsAre("Corner"));
}

TEST_F(QueryTest, QueriesSeeNeitherDisabledCollidersNorTemplates) {
    // Both boxes sit at the centre of the sphere, so only their state can keep them out: here the
    // collider is switched off, below its whole object.
    Block("Off", Vector3::zero()).GetComponent<BoxCollider>()->set_enabled(false);
    GameObject& inactive = Block("Inactive", Vector3::zero());
    inactive.SetActive(false);
    EXPECT_THAT(Physics::OverlapSphere(Vector3::zero(), 1.0f), IsEmpty());
}

// Queries between steps see every collider where it stands at the call: moved itself, moved by its
// parent, resized, or left where it was while the others moved.
TEST_F(QueryTest, QueriesSeeCollidersWhereTheyStandAtTheCall) {
    GameObject& still = Block("Still", {0.0f, 0.0f, 0.0f});
    GameObject& mover = Block("Mover", {5.0f, 0.0f, 0.0f});
    GameObject& carrier = Placed("Carrier", {0.0f, 0.0f, 20.0f});
    GameObject& carried = Block("Carried", {0.0f, 0.0f, 20.0f});
    // Carried keeps its world position when it gets a parent, as the query at z = 20 shows. It
    // stands exactly on the carrier and so lands wherever the carrier is moved.
    carried.transform().SetParent(&carrier.transform());
    const Ray alongX({-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    EXPECT_THAT(Names(Physics::RaycastAll(alongX)), ElementsAre("Still", "Mover"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 0.0f, 20.0f}, 0.6f)), ElementsAre("Carried"));

    // The queries above have already run, so any placement remembered from them would show up as a
    // stale answer below. Mover leaves the ray's line at z = 0 and Carried enters it.
    mover.transform().set_position({40.0f, 0.0f, 3.0f});
    carrier.transform().set_position({40.0f, 0.0f, 0.0f});
    EXPECT_THAT(Names(Physics::RaycastAll(alongX)), ElementsAre("Still", "Carried"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 0.0f, 20.0f}, 0.6f)), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapSphere({40.0f, 0.0f, 0.0f}, 0.6f)), ElementsAre("Carried"));
    EXPECT_THAT(Names(Physics::OverlapSphere({40.0f, 0.0f, 3.0f}, 0.6f)), ElementsAre("Mover"));

    // The box now reaches z = 4.5 instead of 0.5, so a small sphere at z = 4 finds it although its
    // transform never moved.
    still.GetComponent<BoxCollider>()->set_size({1.0f, 1.0f, 9.0f});
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 0.0f, 4.0f}, 0.1f)), ElementsAre("Still"));
}

// A long ray crosses a field of small boxes and a ground plane much larger than them: it answers exactly
// the boxes it passes through, as testing every box would.
TEST_F(QueryTest, ARayAcrossAFieldAnswersWhatTestingEveryColliderWould) {
    GameObject& ground = Block("Ground", {0.0f, -1.0f, 0.0f});
    // The ground's top is at y = -0.5, below the diagonal ray at y = 0.2, which runs level and
    // never meets it.
    ground.GetComponent<BoxCollider>()->set_size({200.0f, 1.0f, 200.0f});
    std::vector<GameObject*> blocks;
    for (int x = -20; x <= 20; ++x) {
        for (int z = -20; z <= 20; ++z) {
            // A grid of 41 by 41 boxes, 3 apart, from -60 to 60 on both axes.
            blocks.push_back(&Block("B", {static_cast<float>(x) * 3.0f, 0.0f, static_cast<float>(z) * 3.0f}));
        }
    }
    const Ray diagonal({-70.0f, 0.2f, -70.0f}, {1.0f, 0.0f, 1.0f});
    RaycastHit probe;
    int expected = 0;
    for (GameObject* block : blocks) {
        // The expected count comes from testing each shape directly, without the scene query. The
        // ray follows x = z and so passes through the 41 boxes on the diagonal; the nearest others
        // start 2 units away along an axis.
        expected +=
            block->GetComponent<BoxCollider>()->WorldShape().Raycast(diagonal, 1000.0f, probe) ? 1 : 0;
    }
    ASSERT_EQ(expected, 41);
    EXPECT_EQ(Physics::RaycastAll(diagonal).size(), 41u);
    // At z = 31.5 the ray falls between the rows at 30 and 33, whose boxes end at 30.5 and begin
    // at 32.5, so only the ground is left to hit.
    const Ray down({30.0f, 10.0f, 31.5f}, {0.0f, -1.0f, 0.0f});
    EXPECT_THAT(Names(Physics::RaycastAll(down)), ElementsAre("Ground"));
}

TEST_F(QueryTest, BadArgumentsAreReportedAndFindNothing) {
    Block("Block", Vector3::zero());
    // Four bad arguments follow: a zero direction, a negative distance, a negative radius and a
    // negative half size. Each logs one error and answers empty instead of throwing.
    platform::testing::LogRecorder log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f, 0.0f, -5.0f), Vector3::zero(), hit));
    EXPECT_THAT(Physics::RaycastAll(Ray({0.0f, 0.0f, -5.0f}, Vector3::forward()), -1.0f), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere(Vector3::zero(), -1.0f), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox(Vector3::zero(), {1.0f, -1.0f, 1.0f}), IsEmpty());
    EXPECT_EQ(log.count(LogType::Error), 4);
}

TEST_F(QueryTest, LayerCollisionMatrixIsSymmetricAndChecksLayerNumbers) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8); the pair is then cleared in the swapped order too.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));

    platform::testing::LogRecorder log;
    Physics::IgnoreLayerCollision(8, 32);
    // The count is taken before the last read, so it covers the refused write alone.
    EXPECT_EQ(log.count(LogType::Error), 1);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 32));
}

}  // namespace
