/*
 * Loads a small scene from JSON and checks that its colliders and bodies receive their fields,
 * then moves the avatar onto the pad to see that the loaded parts also work in the simulation. The
 * scene can only be built once every component type it names is registered. Trigger events reach
 * the test through TriggerLog, which sits on the pad alone.
 */
#include "platform/physics/PhysicsTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/PhysicsFixture.h"

namespace {

using platform::BoxCollider;
using platform::CapsuleCollider;
using platform::GameObject;
using platform::Vector3;
using testing::ElementsAre;

// A pay pad with a trigger box and an avatar with a capsule and a kinematic body, one unit apart.
constexpr const char* kPark = R"({"objects": [
  {"name": "Pad", "layer": 15, "components": [
    {"type": "platform.BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.5, 0], "size": [1.5, 1, 1.5]}},
    {"type": "Tests.TriggerLog", "fields": {"label": "Pad"}}]},
  {"name": "Avatar", "layer": 8, "position": [3, 0, 0], "components": [
    {"type": "platform.CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 1,
                                                    "center": [0, 0.9, 0]}},
    {"type": "platform.Rigidbody", "fields": {"isKinematic": true}},
    {"type": "platform.SphereCollider", "enabled": false, "fields": {"radius": -1}}]}
]})";

class PhysicsTypesTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // The scene names this type by string, so it has to be registered before any test loads
        // Park.
        platform::TypeRegistry::Register<testing_support::TriggerLog>("Tests.TriggerLog");
        WriteAsset("Scenes/Park.json", kPark);
    }
};

TEST_F(PhysicsTypesTest, ScenesCarryCollidersAndBodiesWithTheirFields) {
    platform::testing::LogRecorder log;
    ASSERT_TRUE(engine().scenes().LoadNow("Park"));
    // The one error belongs to the sphere's radius of -1. That value is refused and radius() still
    // answers 0.5, while the rest of the scene loads.
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    const auto* pad = GameObject::Find("Pad")->GetComponent<BoxCollider>();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isTrigger());
    EXPECT_EQ(pad->size(), Vector3(1.5f, 1.0f, 1.5f));
    GameObject& avatar = *GameObject::Find("Avatar");
    EXPECT_FLOAT_EQ(avatar.GetComponent<CapsuleCollider>()->height(), 1.8f);
    EXPECT_TRUE(avatar.GetComponent<platform::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(avatar.GetComponent<platform::SphereCollider>()->radius(), 0.5f);

    // At x = 3 the capsule begins at 2.7 and the pad's box ends at 0.75, so nothing touches until
    // this move to the origin. The run stops as soon as an event is logged.
    avatar.transform().set_position(Vector3::zero());
    engine().RunUntil(10, [] { return !testing_support::TriggerEvents().empty(); });
    EXPECT_THAT(testing_support::TriggerEvents(), ElementsAre("Pad:Enter:Avatar"));
}

TEST_F(PhysicsTypesTest, TypesAreRegisteredUnderThePlatformNames) {
    for (const char* name : {"platform.BoxCollider", "platform.SphereCollider", "platform.CapsuleCollider",
                             "platform.Rigidbody"}) {
        EXPECT_NE(platform::TypeRegistry::CreateComponent(name), nullptr) << name;
    }
}

}  // namespace
