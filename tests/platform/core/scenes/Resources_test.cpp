#include "platform/core/scenes/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Resources;

// A settings asset with two fields.
class TuningSettings : public platform::ScriptableObject {
public:
    int visitors = 10;
    std::string greeting = "hello";
    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("visitors", visitors);
        visitor.Field("greeting", greeting);
    }
};

class ResourcesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::TypeRegistry::Register<TuningSettings>("Tests.TuningSettings");
    }
};

TEST_F(ResourcesTest, TemplatesAreLoadedOnceAndSharedByPath) {
    WriteAsset("Resources/Pools/Obj/Coin.json", R"({"object": {"name": "Coin"}})");
    GameObject* first = Resources::Load("Pools/Obj/Coin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Coin");
    EXPECT_EQ(first->assetPath(), "Pools/Obj/Coin");
    EXPECT_EQ(Resources::Load("Pools/Obj/Coin"), first);
}

TEST_F(ResourcesTest, LoadAllWalksSubfoldersInPathOrder) {
    WriteAsset("Resources/Pools/UI/b.json", R"({"object": {"name": "B"}})");
    WriteAsset("Resources/Pools/UI/a.json", R"({"object": {"name": "A"}})");
    WriteAsset("Resources/Pools/UI/Deep/c.json", R"({"object": {"name": "C"}})");
    WriteAsset("Resources/Pools/UI/notes.txt", "not a template");
    std::vector<std::string> names;
    for (GameObject* loaded : Resources::LoadAll("Pools/UI")) {
        names.push_back(loaded->name());
    }
    EXPECT_THAT(names, testing::ElementsAre("C", "A", "B"));
    EXPECT_TRUE(Resources::LoadAll("Pools/Nowhere").empty());
}

TEST_F(ResourcesTest, MissingOrDamagedAssetsAnswerNothing) {
    platform::testing::LogRecorder log;
    WriteAsset("Resources/Broken.json", "{\"object\": ");
    WriteAsset("Resources/NotATemplate.json", R"({"name": "x"})");
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    EXPECT_EQ(Resources::Load("NotATemplate"), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

TEST_F(ResourcesTest, TextAssetsAreFoundByAnyTextExtension) {
    WriteAsset("Resources/text/statics/versions.txt", "RemoteConfig,3");
    WriteAsset("Resources/text/table.csv", "a,b");
    EXPECT_EQ(Resources::LoadText("text/statics/versions"), "RemoteConfig,3");
    EXPECT_EQ(Resources::LoadText("text/table"), "a,b");
    EXPECT_EQ(Resources::LoadText("text/none"), std::nullopt);
}

TEST_F(ResourcesTest, SettingsAssetsReadTheirFieldsAndRefuseOtherTypes) {
    WriteAsset("Resources/Orrivane/Tuning.json",
               R"({"type": "Tests.TuningSettings", "fields": {"visitors": 42}})");
    WriteAsset("Resources/Orrivane/Unknown.json", R"({"type": "Tests.Nothing", "fields": {}})");
    auto* tuning = Resources::LoadAsset<TuningSettings>("Orrivane/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->visitors, 42);
    EXPECT_EQ(tuning->greeting, "hello");
    EXPECT_EQ(tuning->name(), "Tuning");
    EXPECT_EQ(Resources::LoadAsset<TuningSettings>("Orrivane/Unknown"), nullptr);
}

TEST_F(ResourcesTest, UnloadingASettingsAssetFreesItAndTheNextLoadReadsTheFile) {
    WriteAsset("Resources/Tuning.json", R"({"type": "Tests.TuningSettings", "fields": {"visitors": 3}})");
    const platform::Ref<TuningSettings> first(Resources::Load<TuningSettings>("Tuning"));
    ASSERT_TRUE(first);
    Resources::UnloadAsset(first.Get());
    EXPECT_FALSE(first);
    WriteAsset("Resources/Tuning.json", R"({"type": "Tests.TuningSettings", "fields": {"visitors": 4}})");
    ASSERT_NE(Resources::Load<TuningSettings>("Tuning"), nullptr);
    EXPECT_EQ(Resources::Load<TuningSettings>("Tuning")->visitors, 4);
}

TEST_F(ResourcesTest, TemplatesAreNotUnloadedOneByOneButForgottenOnceDestroyed) {
    WriteAsset("Resources/Coin.json", R"({"object": {"name": "Coin"}})");
    GameObject* coin = Resources::Load<GameObject>("Coin");
    ASSERT_NE(coin, nullptr);
    platform::testing::LogRecorder log;
    Resources::UnloadAsset(coin);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_TRUE(coin->IsAlive());
    platform::Object::DestroyImmediate(coin);
    EXPECT_TRUE(Resources::UnloadUnusedAssets()->isDone());
    GameObject* again = Resources::Load("Coin");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

// A settings asset that is no object, or names its type with something other than a text, answers nothing
// with an error instead of throwing out of the load.
TEST_F(ResourcesTest, ASettingsAssetOfTheWrongShapeAnswersNothing) {
    WriteAsset("Resources/Orrivane/List.json", R"([1, 2])");
    WriteAsset("Resources/Orrivane/Numbered.json", R"({"type": 5, "fields": {}})");
    WriteAsset("Resources/Orrivane/Fieldless.json", R"({"type": "Tests.TuningSettings", "fields": [1]})");
    platform::testing::LogRecorder log;
    EXPECT_EQ(Resources::LoadAsset<TuningSettings>("Orrivane/List"), nullptr);
    EXPECT_EQ(Resources::LoadAsset<TuningSettings>("Orrivane/Numbered"), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    auto* fieldless = Resources::LoadAsset<TuningSettings>("Orrivane/Fieldless");
    ASSERT_NE(fieldless, nullptr);
    EXPECT_EQ(fieldless->visitors, 10);
}

}  // namespace
