/*
 * Covers creating, loading, caching and destroying objects through ObjectUtil, PrefabLoader and
 * SimpleResourcePool. The fixture writes small JSON prefabs as assets, and the tests load them by
 * path or by a numeric id that is put into a path format. Failures are reported as null plus, in
 * several cases, a logged error, so the tests count log entries alongside return values.
 * PrefabLoader is reached through a shared instance, which is why its test clears the Marker
 * entries before and after use.
 */
#include "framework/util/ObjectUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "framework/util/BehaviourBase.h"
#include "framework/util/HierarchyExtensions.h"
#include "framework/util/SimpleResourcePool.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

struct Marker : BehaviourBase {};

class ObjectUtilTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The prefabs name their component by this text, so the type has to be registered before
        // one of them is loaded.
        platform::TypeRegistry::Register<Marker>("Tests.Util.Marker");
        WriteAsset(
            "Resources/Views/Toast.json",
            R"({"object": {"name": "Toast", "position": [5, 0, 0], "components": [{"type": "Tests.Util.Marker"}]}})");
        // This prefab has no Marker, which separates "asset found but component absent" from
        // "asset absent".
        WriteAsset("Resources/Views/Plain.json", R"({"object": {"name": "Plain"}})");
        WriteAsset("Resources/Items/Item7.json",
                   R"({"object": {"name": "Item7", "components": [{"type": "Tests.Util.Marker"}]}})");
        parent = &platform::GameObject::Create("Root")->transform();
    }
    platform::Transform* parent = nullptr;
};

TEST_F(ObjectUtilTest, ACopyTakesExactlyTheGivenLocalPose) {
    platform::GameObject* prefab = platform::GameObject::Create("Template");
    prefab->transform().set_localPosition({5, 0, 0});
    prefab->transform().set_localScale({2, 2, 2});
    platform::GameObject* copy = ObjectUtil::Instantiate(prefab, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), parent);
    // The template's position and scale are not carried over: without an explicit pose the copy
    // gets zero position, unit scale and identity rotation, not (5, 0, 0) and (2, 2, 2).
    EXPECT_EQ(copy->transform().localPosition(), platform::Vector3::zero());
    EXPECT_EQ(copy->transform().localScale(), platform::Vector3::one());
    EXPECT_EQ(copy->transform().localRotation(), platform::Quaternion::identity());
}

TEST_F(ObjectUtilTest, LoadAndInstantiateAnswersTheComponentOrNull) {
    platform::testing::LogRecorder log;
    Marker* toast = ObjectUtil::LoadAndInstantiate<Marker>("Views/Toast", parent);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->transform().localPosition(), platform::Vector3::zero());
    // A missing asset answers null without a log entry, unlike the missing component below, which
    // logs an error.
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Marker>("Views/Missing", parent), nullptr);
    EXPECT_TRUE(log.messages().empty());
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Marker>("Views/Plain", nullptr), nullptr);
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    // Marker sits in an unnamed namespace, whose printed spelling differs between compilers, so
    // the comparison stops at the enclosing namespace.
    EXPECT_NE(log.messages()[0].text.find("해당 컴포넌트를 찾을 수 없습니다. type: Orrivane::Util::"),
              std::string::npos);
    // The copy is made before its component is looked up, so it stays in the scene even though the
    // caller receives null.
    EXPECT_NE(platform::GameObject::Find("Plain(Clone)"), nullptr);
    EXPECT_EQ(ObjectUtil::Instantiate(nullptr, parent), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

TEST_F(ObjectUtilTest, TheTemplateRegistryLoadsOnceByIdAndLogsWhatItCannotFind) {
    platform::testing::LogRecorder log;
    PrefabLoader& loader = PrefabLoader::Instance();
    loader.ClearAllPrefabs<Marker>();
    // No path is registered for BehaviourBase. Asking twice logs twice, so a failed lookup is not
    // remembered as an answer.
    EXPECT_EQ(loader.GetPrefab<BehaviourBase>(7), nullptr);
    EXPECT_EQ(loader.GetPrefab<BehaviourBase>(7), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    const std::vector<std::type_index> types{typeid(Marker), typeid(BehaviourBase)};
    const std::vector<std::string> formats{"Items/Item{0}", "a", "b"};
    // Two types against three formats is a length mismatch, which logs one error, bringing the
    // total to 3. The next call passes matching spans of length one.
    loader.AddResourcePathes(types, formats);
    EXPECT_EQ(log.count(platform::LogType::Error), 3);
    loader.AddResourcePathes(std::span(types).first(1), std::span(formats).first(1));
    // The id replaces {0}, so 7 loads Items/Item7. The second request returns the same pointer,
    // while id 8 has no asset and logs the path it tried.
    Marker* first = loader.GetPrefab<Marker>(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loader.GetPrefab<Marker>(7), first);
    EXPECT_EQ(loader.GetPrefab<Marker>(8), nullptr);
    EXPECT_EQ(log.messages().back().text,
              "[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: Marker,  path: Items/Item8");
    Marker* copy = ObjectUtil::LoadAndInstantiate<Marker>(7, parent);
    ASSERT_NE(copy, nullptr);
    // The id overload instantiates the cached prefab, so the caller gets a separate object and not
    // the shared template.
    EXPECT_NE(copy, first);
    loader.ClearAllPrefabs<Marker>();
}

TEST_F(ObjectUtilTest, TheResourceCacheNeverKeepsAMiss) {
    platform::testing::LogRecorder log;
    platform::GameObject* toast = SimpleResourcePool<platform::GameObject>::GetResource("Views/Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(SimpleResourcePool<platform::GameObject>::GetResource("Views/Toast"), toast);
    EXPECT_EQ(SimpleResourcePool<platform::GameObject>::GetResource("Views/None"), nullptr);
    // Asking again for the absent path logs a second error, which shows that the miss was looked
    // up anew and not cached as null.
    EXPECT_EQ(SimpleResourcePool<platform::GameObject>::GetResource("Views/None"), nullptr);
    ASSERT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleResourcePool<GameObject>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: "
              "Views/None");
}

TEST_F(ObjectUtilTest, SafeDestroyAndLayerOfATree) {
    platform::GameObject* top = platform::GameObject::Create("Top");
    platform::GameObject* child = platform::GameObject::Create("Child");
    child->transform().SetParent(&top->transform());
    ObjectUtil::ChangeLayerWithAllChilds(top, 5);
    EXPECT_EQ(child->layer(), 5);
    Marker* marker = top->AddComponent<Marker>();
    // Passing a component destroys the game object that owns it, so Top itself is gone after the
    // tick. A null argument is accepted and does nothing.
    ObjectUtil::SafeDestroy(marker);
    ObjectUtil::SafeDestroy<Marker>(nullptr);
    engine().Tick();
    EXPECT_EQ(platform::GameObject::Find("Top"), nullptr);
}

}  // namespace
}  // namespace Orrivane::Util
