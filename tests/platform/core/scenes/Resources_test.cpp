/*
 * Tests the loading of templates, texts and settings assets by path, each test against files it
 * has just written. A path given to a load leaves out the `Resources/` folder and the extension,
 * and the outcome is judged by the object returned and by the number of errors logged. The fixture
 * registers the settings type first, because a settings file names its type by text. The tests of
 * reading ahead depend on order: the reading is asked for, then waited for, and only then is the
 * file rewritten or the log examined.
 */
#include "platform/core/scenes/Resources.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReadWatch.h"

namespace {

using platform::GameObject;
using platform::Resources;

// A settings asset with two fields.
class TuningSettings : public platform::ScriptableObject {
public:
    // The starting values serve as markers: a test that finds 10 or "hello" after a load knows
    // that the file did not set that field.
    int visitors = 10;
    std::string greeting = "hello";
    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("visitors", visitors);
        visitor.Field("greeting", greeting);
    }
};

// The name registered here is the one the settings files must spell in their `type` member;
// "Tests.Nothing" is left unregistered, so a file can name a type that is not found.
class ResourcesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::TypeRegistry::Register<TuningSettings>("Tests.TuningSettings");
    }

    // Waits, five seconds at most, until the reading ahead of `path` has ended.
    static bool ReadAhead(const std::string& path) {
        // At most 500 rounds of 10 ms, left as soon as the path is ready. A path that nobody
        // prepared counts as ready too, so the answer says something only after PrepareTemplates.
        for (int waited = 0; waited < 500 && !Resources::IsTemplateReady(path); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, because the loop can also end by running out of rounds, and the caller
        // must be able to tell the two apart.
        return Resources::IsTemplateReady(path);
    }
    // The texts of the messages logged.
    static std::vector<std::string> Texts(const platform::testing::LogRecorder& log) {
        // The type goes in front of each text, so comparing two lists compares severity, wording
        // and order together.
        std::vector<std::string> texts;
        for (const auto& message : log.messages()) {
            texts.push_back(std::string(platform::Log::TypeName(message.type)) + ": " + message.text);
        }
        return texts;
    }
};

TEST_F(ResourcesTest, TemplatesAreLoadedOnceAndSharedByPath) {
    WriteAsset("Resources/Pools/Obj/Coin.json", R"({"object": {"name": "Coin"}})");
    GameObject* first = Resources::Load("Pools/Obj/Coin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Coin");
    EXPECT_EQ(first->assetPath(), "Pools/Obj/Coin");
    // The pointers are compared, not the contents: a second load must hand out the very same
    // template.
    EXPECT_EQ(Resources::Load("Pools/Obj/Coin"), first);
}

// The documents of built templates are freed away from the loads, in batches: many templates, more than
// a batch, each come out whole, their children and placements as the files give them.
TEST_F(ResourcesTest, ManyTemplatesComeOutWholeWhileTheirDocumentsAreFreed) {
    // The index goes into the name, the x position and the child's name, so parts mixed up between
    // documents show: T7 must stand at x = 7 and hold Child7.
    constexpr int kTemplates = 40;
    for (int i = 0; i < kTemplates; ++i) {
        WriteAsset("Resources/Many/T" + std::to_string(i) + ".json",
                   R"({"object": {"name": "T)" + std::to_string(i) + R"(", "position": [)" +
                       std::to_string(i) + R"(, 0, 0], "children": [{"name": "Child)" + std::to_string(i) +
                       R"("}]}})");
    }
    // Loading starts only after the last file is written, so the 40 loads follow each other
    // closely while earlier documents are being freed.
    for (int i = 0; i < kTemplates; ++i) {
        const GameObject* loaded = Resources::Load("Many/T" + std::to_string(i));
        ASSERT_NE(loaded, nullptr) << i;
        EXPECT_EQ(loaded->name(), "T" + std::to_string(i));
        EXPECT_EQ(loaded->transform().localPosition().x, static_cast<float>(i));
        ASSERT_EQ(loaded->transform().childCount(), 1) << i;
        EXPECT_EQ(loaded->transform().GetChild(0)->gameObject().name(), "Child" + std::to_string(i));
    }
    EXPECT_EQ(Resources::Load("Many/T3"), Resources::Load("Many/T3"));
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
    // C comes first because paths are compared by character code: the "D" of "Deep/c" is lower
    // than the small "a" of "a". The text file adds no entry.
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
    // Three loads fail but two errors are logged: a file that is not there is answered with null
    // alone, while unreadable JSON and JSON without an `object` member are reported.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

// Templates read ahead load as their files stood when read; a load of one still being read waits for it.
TEST_F(ResourcesTest, TemplatesReadAheadLoadAsTheirFilesStoodWhenRead) {
    WriteAsset("Resources/Pools/Obj/Coin.json", R"({"object": {"name": "Coin"}})");
    WriteAsset("Resources/Pools/Obj/Fan.json", R"({"object": {"name": "Fan"}})");
    // The watch is set up before the reading is asked for, otherwise the read could be over before
    // anyone looks.
    testing_support::ReadWatch watch(folder() / "assets" / "Resources" / "Pools" / "Obj");
    // Coin is listed twice on purpose: asking again for a path already being read must do no harm.
    const std::vector<std::string> paths = {"Pools/Obj/Coin", "Pools/Obj/Fan", "Pools/Obj/Coin"};
    Resources::PrepareTemplates(paths);
    // Without this wait the reading might happen after the rewrite below and bring in the later
    // text, and the test would fail by chance.
    ASSERT_TRUE(watch.WaitFor("Coin.json")) << "the template was never read ahead";
    WriteAsset("Resources/Pools/Obj/Coin.json", R"({"object": {"name": "Written later"}})");

    GameObject* coin = Resources::Load("Pools/Obj/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    // Nothing waited for Fan, so this load may meet a reading still under way and has to give the
    // whole template all the same.
    GameObject* fan = Resources::Load("Pools/Obj/Fan");
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->name(), "Fan");
    EXPECT_TRUE(Resources::IsTemplateReady("Pools/Obj/Coin"));
    // Ready means that no reading is pending, so a path never asked for is ready as well.
    EXPECT_TRUE(Resources::IsTemplateReady("Pools/Obj/Unasked"));
}

// A damaged template read ahead logs nothing until its load, and there what a load that reads it logs.
TEST_F(ResourcesTest, ADamagedTemplateReadAheadIsLoggedAtItsLoadAsOneReadThere) {
    WriteAsset("Resources/Pools/Obj/Broken.json", "{\"object\": ");
    WriteAsset("Resources/Pools/Obj/Shapeless.json", R"({"name": "x"})");
    const std::vector<std::string> paths = {"Pools/Obj/Broken", "Pools/Obj/Shapeless"};
    // The first round loads without preparing and sets the standard: two errors whose texts the
    // prepared round must repeat.
    platform::testing::LogRecorder readThere;
    for (const std::string& path : paths) {
        EXPECT_EQ(Resources::Load(path), nullptr);
    }
    ASSERT_EQ(readThere.count(platform::LogType::Error), 2);
    // Taken before the second round starts, so nothing logged later can slip into the standard.
    const std::vector<std::string> loggedThere = Texts(readThere);

    platform::testing::LogRecorder readAhead;
    Resources::PrepareTemplates(paths);
    ASSERT_TRUE(ReadAhead(paths[0]) && ReadAhead(paths[1]));
    // One frame runs after both readings have ended, which gives the engine its chance to log too
    // early; the recorder must still be empty.
    engine().Tick();
    EXPECT_TRUE(readAhead.messages().empty());
    for (const std::string& path : paths) {
        EXPECT_EQ(Resources::Load(path), nullptr);
    }
    // Equal lists also prove that a failed load is not remembered: the same paths fail and are
    // logged again in full.
    EXPECT_EQ(Texts(readAhead), loggedThere);
}

TEST_F(ResourcesTest, TextAssetsAreFoundByAnyTextExtension) {
    WriteAsset("Resources/text/statics/versions.txt", "RemoteConfig,3");
    WriteAsset("Resources/text/table.csv", "a,b");
    EXPECT_EQ(Resources::LoadText("text/statics/versions"), "RemoteConfig,3");
    EXPECT_EQ(Resources::LoadText("text/table"), "a,b");
    // An absent text is told apart from an empty one by `std::nullopt`.
    EXPECT_EQ(Resources::LoadText("text/none"), std::nullopt);
}

TEST_F(ResourcesTest, SettingsAssetsReadTheirFieldsAndRefuseOtherTypes) {
    WriteAsset("Resources/Orrivane/Tuning.json",
               R"({"type": "Tests.TuningSettings", "fields": {"visitors": 42}})");
    WriteAsset("Resources/Orrivane/Unknown.json", R"({"type": "Tests.Nothing", "fields": {}})");
    auto* tuning = Resources::LoadAsset<TuningSettings>("Orrivane/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->visitors, 42);
    // The file sets `visitors` only, so `greeting` keeps the value from the class. The asset's
    // name is the last part of its path.
    EXPECT_EQ(tuning->greeting, "hello");
    EXPECT_EQ(tuning->name(), "Tuning");
    EXPECT_EQ(Resources::LoadAsset<TuningSettings>("Orrivane/Unknown"), nullptr);
}

TEST_F(ResourcesTest, UnloadingASettingsAssetFreesItAndTheNextLoadReadsTheFile) {
    WriteAsset("Resources/Tuning.json", R"({"type": "Tests.TuningSettings", "fields": {"visitors": 3}})");
    // A Ref turns false once its object is destroyed, so it can be asked after the unloading, when
    // a plain pointer could not be.
    const platform::Ref<TuningSettings> first(Resources::Load<TuningSettings>("Tuning"));
    ASSERT_TRUE(first);
    Resources::UnloadAsset(first.Get());
    EXPECT_FALSE(first);
    // The file changes from 3 to 4 after the unloading; an asset still kept under its path would
    // answer 3.
    WriteAsset("Resources/Tuning.json", R"({"type": "Tests.TuningSettings", "fields": {"visitors": 4}})");
    ASSERT_NE(Resources::Load<TuningSettings>("Tuning"), nullptr);
    EXPECT_EQ(Resources::Load<TuningSettings>("Tuning")->visitors, 4);
}

TEST_F(ResourcesTest, TemplatesAreNotUnloadedOneByOneButForgottenOnceDestroyed) {
    WriteAsset("Resources/Coin.json", R"({"object": {"name": "Coin"}})");
    GameObject* coin = Resources::Load<GameObject>("Coin");
    ASSERT_NE(coin, nullptr);
    platform::testing::LogRecorder log;
    // A template is refused here with one error and lives on, unlike the settings asset in the
    // test above.
    Resources::UnloadAsset(coin);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_TRUE(coin->IsAlive());
    // The template is destroyed behind the back of Resources. The next load must notice and build
    // a living one instead of handing out the dead pointer.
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
    // Counted before the third asset is loaded, so the two errors belong to the list and to the
    // numeric type.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    auto* fieldless = Resources::LoadAsset<TuningSettings>("Orrivane/Fieldless");
    ASSERT_NE(fieldless, nullptr);
    // A `fields` member that is no object does not cost the asset: the type is known, so it is
    // created and keeps its default of 10.
    EXPECT_EQ(fieldless->visitors, 10);
}

}  // namespace
