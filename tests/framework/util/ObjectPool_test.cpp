/*
 * Runs ObjectPool against a live engine, using a template component and a parent transform that
 * the fixture creates anew for each test. The pool fills itself with copies when constructed,
 * lends them through Get and takes them back through Return. Destruction of engine objects takes
 * effect only at a tick, so tests call engine().Tick() before asking whether a reference is
 * destroyed.
 */
#include "framework/util/ObjectPool.h"

#include <gtest/gtest.h>

#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

struct Digit : BehaviourBase {};

class ObjectPoolTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::TypeRegistry::Register<Digit>("Tests.Util.Digit");
        platform::GameObject* source = platform::GameObject::Create("Digit");
        // A position other than zero shows that copies keep the template's local pose under the
        // new parent.
        source->transform().set_localPosition({1, 2, 3});
        origin = source->AddComponent<Digit>();
        parent = &platform::GameObject::Create("Panel")->transform();
    }
    Digit* origin = nullptr;
    platform::Transform* parent = nullptr;
};

TEST_F(ObjectPoolTest, StoredCopiesAreInactiveNamedAndPlacedUnderTheParent) {
    int initialized = 0;
    ObjectPool<Digit> pool(
        origin, parent, [&initialized](Digit&) { ++initialized; }, 2);
    // The initializer has run once per copy by the time the constructor returns, before any Get.
    EXPECT_EQ(initialized, 2);
    for (const platform::Ref<Digit>& copy : pool.GetInactives()) {
        EXPECT_EQ(copy->gameObject().name(), "Digit");
        EXPECT_FALSE(copy->gameObject().activeSelf());
        EXPECT_EQ(copy->transform().parent(), parent);
        EXPECT_EQ(copy->transform().localPosition(), platform::Vector3(1, 2, 3));
    }
    // Get leaves the active state alone, so a stored copy comes out still inactive. These two
    // calls also empty the pool, which forces the next Get(true) to grow it from 2 to 3.
    EXPECT_FALSE(pool.Get(false)->gameObject().activeSelf());
    EXPECT_FALSE(pool.Get(false)->gameObject().activeSelf());
    // A copy made on demand never went through storage: it keeps the template's active state.
    const platform::Ref<Digit> grown = pool.Get(true);
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    pool.Return(grown);
    EXPECT_FALSE(grown->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, ADestroyedPooledObjectIsToldFromANullOne) {
    ObjectPool<Digit> pool(origin, parent, 1);
    const platform::Ref<Digit> item = pool.Get(false);
    platform::Object::Destroy(&item->gameObject());
    engine().Tick();
    EXPECT_TRUE(item.IsDestroyed());
    // The pool still recognises the handle after its object is gone, so Return can move it back to
    // the inactive ones and Clear can drop it. An empty reference, by contrast, belongs to no
    // pool.
    EXPECT_TRUE(pool.Contains(item));
    pool.Return(item);
    EXPECT_EQ(pool.InactiveCount(), 1);
    pool.Clear(false);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_FALSE(pool.Contains(platform::Ref<Digit>()));
}

TEST_F(ObjectPoolTest, ClearDestroysEveryCopy) {
    ObjectPool<Digit> pool(origin, parent, 2);
    const platform::Ref<Digit> active = pool.Get(false);
    // Both references are taken before Clear, one lent and one stored, because afterwards the pool
    // no longer lists them. The template is not a copy and must outlive the pool's contents.
    const platform::Ref<Digit> stored = pool.GetInactives().front();
    pool.Clear(false);
    engine().Tick();
    EXPECT_TRUE(active.IsDestroyed());
    EXPECT_TRUE(stored.IsDestroyed());
    EXPECT_TRUE(origin->IsAlive());
}

}  // namespace
}  // namespace Orrivane::Util
