/*
 * Starts the ByteBrew SDK on a simulated engine and checks how its remote configuration overwrites
 * the shipped RemoteConfig sheet. Init places the SDK object from a template asset; once IsInited
 * holds, UpdateRemoveConfig takes the remote values, stripped the way Clean does it, writes those
 * whose keys the sheet has and reports whether anything changed. The tests put assets and settings
 * in place before Init for that reason.
 */
#include "framework/app/abtest/ByteBrewABTestHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/ServicesFixture.h"

namespace Orrivane::Core::ABTestHelper {
namespace {

using Statics::DataBase;
using Statics::RemoteConfig;

class ByteBrewABTestHelperTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WriteAsset("Resources/ByteBrew.json", R"({"object": {"id": 1, "name": "ByteBrew"}})");
        ShipSheet();
    }
    // The shipped sheet, as the static tables load it.
    static void ShipSheet() {
        DataBase::Parse<RemoteConfig>(R"([{"id": 0, "key": "", "value": ""},
            {"id": 4, "key": "AOA_ENABLE", "value": "1"}, {"id": 7, "key": "IS_INTERVAL", "value": "60"},
            {"id": 8, "key": "IS_N_SECSHOW", "value": "300;3"}, {"id": 18, "key": "AB_TEST", "value": ""}])");
    }
    // The live-ops service holds `remote`; its configuration arrives 0.5 s after the library is ready.
    void Remote(const nlohmann::json& remote) {
        ShipSettings(
            {{"LiveOps", {{"readyDelay", 0.2}, {"remoteConfigDelay", 0.5}, {"remoteConfig", remote}}}});
    }
    // Starts the SDK, waits for its library and then for the overwrite's answer.
    std::optional<bool> Run() {
        ByteBrewABTestHelper::Init();
        RunUntil(&ByteBrewABTestHelper::IsInited);
        // The empty optional separates "no answer yet" from the answer false, which the wait below
        // relies on.
        std::optional<bool> changed;
        ByteBrewABTestHelper::UpdateRemoveConfig([&changed](bool isChanged) { changed = isChanged; });
        RunUntil([&] { return changed.has_value(); });
        return changed;
    }
    static std::string Value(const std::string& key) { return DataBase::Get<RemoteConfig>(key)->value; }
};

TEST_F(ByteBrewABTestHelperTest, TheServicesCleanedValuesReplaceTheSheetsOwn) {
    struct Case {
        const char* name;
        nlohmann::json remote;
        bool changed;
        std::string interval;
        std::string appOpen;
    };
    // Values are cleaned before they are compared: " 60 " becomes "60", equal to the sheet, so
    // nothing changes, while {"v": 45} loses braces, quotes and blank and becomes v:45. A value
    // cleaned down to nothing leaves the sheet's entry alone, and a key the sheet lacks is not
    // added.
    const Case cases[] = {
        {"blanks only", {{"IS_INTERVAL", " 60 "}}, false, "60", "1"},
        {"a JSON fragment", {{"IS_INTERVAL", "{\"v\": 45}"}}, true, "v:45", "1"},
        {"app-open ads off", {{"AOA_ENABLE", "0"}}, true, "60", "0"},
        {"nothing but stripped characters", {{"AOA_ENABLE", "\" |\t"}}, false, "60", "1"},
        {"a key the sheet lacks", {{"NEW_KEY", "5"}}, false, "60", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is static and the previous case may have overwritten it, so it is loaded
        // afresh.
        ShipSheet();
        Remote(c.remote);
        EXPECT_EQ(Run(), c.changed);
        EXPECT_EQ(Value("IS_INTERVAL"), c.interval);
        EXPECT_EQ(Value("AOA_ENABLE"), c.appOpen);
        EXPECT_FALSE(DataBase::ContainsKey<RemoteConfig>("NEW_KEY"));
    }
}

TEST_F(ByteBrewABTestHelperTest, TheSdkObjectIsPlacedUnderTheTemplatesName) {
    Remote(nlohmann::json::object());
    ByteBrewABTestHelper::Init();
    EXPECT_NE(platform::GameObject::Find("ByteBrew"), nullptr);
}

TEST_F(ByteBrewABTestHelperTest, WithoutTheTemplateTheSdkNeverStarts) {
    Remote(nlohmann::json::object());
    std::filesystem::remove(folder() / "assets/Resources/ByteBrew.json");
    platform::testing::LogRecorder log;
    ByteBrewABTestHelper::Init();
    // The condition never holds, so the engine runs to its limit and a late start would show.
    engine().RunUntil(60, [] { return false; });
    EXPECT_FALSE(ByteBrewABTestHelper::IsInited());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(ByteBrewABTestHelperTest, CleaningKeepsPrintableAsciiButBlanksQuotesBracketsBracesBackslashAndBar) {
    EXPECT_EQ(ByteBrewABTestHelper::Clean("a-Z 0.9,/<>?;:~!@#$%^&*()_+=`"), "a-Z0.9,/<>?;:~!@#$%^&*()_+=`");
    // Tab, newline and the bytes of é fall outside printable ASCII; with the blanks and the listed
    // punctuation gone as well, xy12 is left.
    EXPECT_EQ(ByteBrewABTestHelper::Clean("\"x\" 'y' [1] {2} \\ | \t\né"), "xy12");
}

}  // namespace
}  // namespace Orrivane::Core::ABTestHelper
