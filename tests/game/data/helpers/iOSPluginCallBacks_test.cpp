/*
 * Checks the two calls that the plug-in makes on the component by method name: one opens the
 * build's store page and quits, the other only quits. The tests write a build settings asset,
 * invoke the method through the type registry, and then read two results: the pages noted in the
 * journal under "application" and the engine's quit flag. The asset has to be written before the
 * call, since the setting is read during it and then kept for the run.
 */
#include "game/data/helpers/iOSPluginCallBacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "framework/app/ShellTypes.h"
#include "game/data/boot/DataTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/storage/Journal.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Journal;
using platform::LogType;
using platform::testing::LogRecorder;
using TALMERIX::Platform::iOSPluginCallBacks;

constexpr const char* kStorePage = "https://apps.apple.com/app/id6740000000";
// Compared as a whole with the logged text, so a change to the component's wording has to be
// repeated here.
constexpr const char* kNoAddress =
    "[iOSPluginCallBacks.OpenStore] The build sets no store page address; nothing opens";

class iOSPluginCallBacksTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Registration comes before the rest because the later steps work by name: the method
        // given to Invoke and the type named in the settings asset.
        Orrivane::Core::ShellTypes::Register();
        DataTypes::Register();
        callbacks_ = platform::GameObject::Create("iOSPluginCallBacks")->AddComponent<iOSPluginCallBacks>();
    }
    // The build's settings asset, with the store page address when one is given.
    void WriteBuildSetting(const std::optional<std::string>& storeUrl) {
        // Without an address the fields object is written empty; with "" the field is there but
        // blank, which is a different case for the reader. The address goes into the JSON
        // unescaped, so it must hold no quote or backslash.
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {)" +
                       (storeUrl ? R"("_storeUrl_ios": ")" + *storeUrl + "\"" : std::string()) + "}}");
    }
    // The plug-in calls the component by name.
    void Call(const char* method) {
        ASSERT_TRUE(platform::TypeRegistry::Invoke(*callbacks_, method, nullptr)) << method;
    }
    static std::vector<nlohmann::json> OpenedPages() { return Journal::EntriesFor("application"); }

    iOSPluginCallBacks* callbacks_ = nullptr;
};

TEST_F(iOSPluginCallBacksTest, OpenStoreOpensTheStorePageOfTheBuildAndQuits) {
    WriteBuildSetting(kStorePage);
    Call("OpenStore");
    const auto opened = OpenedPages();
    // An assertion and not an expectation, because opened[0] must not be read from an empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["call"], "OpenURL");
    EXPECT_EQ(opened[0]["details"]["url"], kStorePage);
    EXPECT_TRUE(engine().quitRequested());
}

// An empty address, an asset without the field, and no settings asset at all: nothing opens, the fault
// is logged, and the application quits as the plug-in asked. The build setting is read once per run, so
// each case runs on its own.
TEST_F(iOSPluginCallBacksTest, WithoutAStorePageSettingNothingOpensButTheApplicationStillQuits) {
    enum class Asset { EmptyAddress, NoField, None };
    for (const Asset asset : {Asset::EmptyAddress, Asset::NoField, Asset::None}) {
        const int failed = RunInChild([&] {
            if (asset != Asset::None) {
                WriteBuildSetting(asset == Asset::EmptyAddress ? std::optional<std::string>("")
                                                               : std::nullopt);
            }
            LogRecorder log;
            Call("OpenStore");
            // Other messages are ignored, but the same error logged twice fails just as a missing
            // one does.
            const bool logged = std::ranges::count_if(log.messages(), [](const auto& message) {
                                    return message.type == LogType::Error && message.text == kNoAddress;
                                }) == 1;
            // One bit for each failed check, so the parent can tell them apart: 6 means the error
            // was not logged exactly once and the application did not quit, while no page opened.
            return (OpenedPages().empty() ? 0 : 1) | (logged ? 0 : 2) | (engine().quitRequested() ? 0 : 4);
        });
        EXPECT_EQ(failed, 0) << "case " << static_cast<int>(asset)
                             << " (1: a page opened, 2: not logged once, 4: did not quit)";
    }
}

TEST_F(iOSPluginCallBacksTest, QuitApplicationQuitsWithoutOpeningAnything) {
    // The address is set on purpose: with a page available, an empty journal shows that this call
    // does not open it.
    WriteBuildSetting(kStorePage);
    Call("QuitApplication");
    EXPECT_TRUE(OpenedPages().empty());
    EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
