#include "platform/core/objects/Object.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

// An object's liveness record is made when the first handle asks for it; whenever that is, the handles
// tell "destroyed" from "never set" as before.
class ObjectTest : public testing_support::EngineFixture {};

TEST_F(ObjectTest, AHandleMadeBeforeTheDestructionSeesItDestroyed) {
    platform::GameObject* object = platform::GameObject::Create("Doomed");
    const platform::Ref<platform::GameObject> early(object);
    ASSERT_TRUE(early);

    platform::Object::Destroy(object);
    engine().Tick();

    EXPECT_FALSE(early);
    EXPECT_TRUE(early.IsDestroyed());
    EXPECT_FALSE(early.IsUnset());
}

TEST_F(ObjectTest, AHandleFirstMadeWhileTheObjectDiesAtTheEndOfTheFrameFollowsIt) {
    platform::GameObject* object = platform::GameObject::Create("Doomed");
    platform::Transform* transform = &object->transform();

    platform::Object::Destroy(object);
    const platform::Ref<platform::Transform> between(transform);
    EXPECT_TRUE(between) << "destroyed at the end of the frame, not yet";
    engine().Tick();

    EXPECT_FALSE(between);
    EXPECT_TRUE(between.IsDestroyed());
}

// A destroyed object's memory stays until the end of the frame: a handle first made in that time, when
// no handle had asked for the record before, is dead from the start.
TEST_F(ObjectTest, AHandleFirstMadeAfterTheObjectWasMarkedDeadIsDeadAtOnce) {
    platform::GameObject* object = platform::GameObject::Create("Doomed");
    platform::Transform* transform = &object->transform();

    platform::Object::DestroyImmediate(object);
    ASSERT_FALSE(transform->IsAlive());
    const platform::Ref<platform::Transform> late(transform);

    EXPECT_FALSE(late);
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_FALSE(late.IsUnset());
}

TEST_F(ObjectTest, EveryHandleOfAnObjectSharesOneRecord) {
    platform::GameObject* object = platform::GameObject::Create("Shared");
    const platform::Ref<platform::GameObject> first(object);
    const platform::Ref<platform::Object> second(object);

    EXPECT_EQ(first.Get(), second.Get());
    platform::Object::DestroyImmediate(object);
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_TRUE(second.IsDestroyed());
}

}  // namespace
