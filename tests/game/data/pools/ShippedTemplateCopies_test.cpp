// Every shipped template copies directly (Instantiate, the pool's copies) to what writing it and building
// the entry back makes, and without a logged error.
#include <gtest/gtest.h>

#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::SceneSerializer;

// Registers the platform, shell, UI kit and game types before the shipped templates are loaded,
// since one test goes through all of them.
class ShippedTemplateCopiesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PlatformTypes::Register();
        Orrivane::Core::ShellTypes::Register();
        Orrivane::UI::UiKitTypes::Register();
        GameTypes::Register();
        platform::Paths::SetAssetsPath(JUBILORA_ASSETS_DIR);
    }
};

TEST_F(ShippedTemplateCopiesTest, EveryTemplateCopiesAsItsFileFormBuildsIt) {
    const std::vector<std::string> paths = platform::Resources::TemplatePaths("");
    // A floor on the list, so that a wrong assets folder cannot let the loop pass with nothing to
    // compare.
    ASSERT_GT(paths.size(), 100u);
    int copied = 0;
    for (const std::string& path : paths) {
        platform::GameObject* original = platform::Resources::Load(path);
        // A path that does not load as a game object is passed over; the count after the loop
        // keeps such skips from emptying the test.
        if (original == nullptr) {
            continue;
        }
        // A new recorder for each template, made after its load, so the counts below cover the
        // direct copy alone. The message text is read just on failure, when there is at least one
        // entry.
        platform::testing::LogRecorder log;
        const nlohmann::json direct =
            SceneSerializer::Write(SceneSerializer::Copy(engine().world(), *original));
        EXPECT_EQ(log.count(platform::LogType::Error) + log.count(platform::LogType::Warning), 0)
            << path << ": " << log.messages().front().text;
        // Build takes a list of entries, so the single one is wrapped in an array and exactly one
        // object must come back.
        const auto built = SceneSerializer::Build(
            engine().world(), nlohmann::json::array({SceneSerializer::Write(*original)}), path);
        ASSERT_EQ(built.size(), 1u) << path;
        const nlohmann::json fileForm = SceneSerializer::Write(*built[0]);
        EXPECT_EQ(direct, fileForm) << path << ": " << nlohmann::json::diff(fileForm, direct).dump();
        ++copied;
    }
    EXPECT_GT(copied, 100);
}

}  // namespace
