#include "platform/core/objects/Object.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Object;
using platform::Ref;
using platform::Transform;

class ObjectTest : public testing_support::EngineFixture {};

// The liveness record is made when the first handle asks for it: a handle made before the destruction,
// one made between the destruction and the end of the frame, and one made from the object's own record
// all tell "destroyed" from "never set" alike.
TEST_F(ObjectTest, HandlesMadeBeforeOrAfterTheDestructionAllSeeItDestroyed) {
    GameObject* object = GameObject::Create("Doomed");
    const Ref<GameObject> early(object);
    ASSERT_TRUE(early);

    Object::Destroy(object);
    engine().Tick();

    EXPECT_FALSE(early);
    EXPECT_TRUE(early.IsDestroyed());
    EXPECT_FALSE(early.IsUnset());
}

TEST_F(ObjectTest, AHandleFirstMadeWhileTheObjectDiesAtTheEndOfTheFrameFollowsIt) {
    GameObject* object = GameObject::Create("Doomed");
    Transform* transform = &object->transform();

    Object::Destroy(object);
    const Ref<Transform> between(transform);
    EXPECT_TRUE(between) << "destroyed at the end of the frame, not yet";
    engine().Tick();

    EXPECT_FALSE(between);
    EXPECT_TRUE(between.IsDestroyed());
}

// A destroyed object's memory stays until the end of the frame: a handle first made in that time, when
// no handle had asked for the record before, is dead from the start.
TEST_F(ObjectTest, AHandleFirstMadeAfterTheObjectWasMarkedDeadIsDeadAtOnce) {
    GameObject* object = GameObject::Create("Doomed");
    Transform* transform = &object->transform();

    Object::DestroyImmediate(object);
    ASSERT_FALSE(transform->IsAlive());
    const Ref<Transform> late(transform);

    EXPECT_FALSE(late);
    EXPECT_EQ(late.Get(), nullptr);
    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_FALSE(late.IsUnset());
}

TEST_F(ObjectTest, EveryHandleOfAnObjectSharesOneRecord) {
    GameObject* object = GameObject::Create("Shared");
    const Ref<GameObject> first(object);
    const Ref<Object> second(object);

    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(object->life().get(), object->life().get());
    Object::DestroyImmediate(object);
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_TRUE(second.IsDestroyed());
}

}  // namespace
