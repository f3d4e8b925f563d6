/*
 * Loads shipped assets one at a time, each in its own child process, and passes only when the load
 * succeeds and logs no error or warning. Scenes and pooled templates are found by walking the
 * assets folder, so a new file there is covered without touching the tests, while the UI kit's
 * templates and settings are listed by hand. Each load goes through Complaints, and 0 is its only
 * passing answer.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "framework/ui/base/UIGeneratorSettings.h"
#include "framework/ui/loading/SimpleLoadingSettings.h"
#include "framework/ui/toast/SimpleToastMessageSettings.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/CoreFixture.h"

namespace {

namespace fs = std::filesystem;

// Every scene and template the game ships names only registered types, fields of the right kind and
// references the file holds: loading it logs no error and no warning.
class ShippedAssetsTest : public platform::testing::CoreTest {
protected:
    // What `Complaints` answers when the load itself failed.
    static constexpr int kNotLoaded = 100;

    // Loads what `load` loads in a fresh process; answers how many errors and warnings it logged, or
    // kNotLoaded.
    static int Complaints(const std::function<bool()>& load) {
        // The types are registered before the load because the files refer to them by name, and
        // the recorder is made before it so that it hears what the load logs. A failed load
        // answers 100 whatever was logged; a load with one error and two warnings answers 3.
        return RunInChild([&load] {
            platform::PlatformTypes::Register();
            Orrivane::Core::ShellTypes::Register();
            Orrivane::UI::UiKitTypes::Register();
            GameTypes::Register();
            platform::Engine engine;
            platform::testing::LogRecorder log;
            if (!load()) {
                return kNotLoaded;
            }
            return log.count(platform::LogType::Error) + log.count(platform::LogType::Warning);
        });
    }
    // Walks the folder and its subfolders for .json files, in no particular order. A folder that
    // does not exist makes the iterator throw instead of giving an empty list.
    static std::vector<fs::path> Files(const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(platform::Paths::assetsPath() / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        return files;
    }
};

TEST_F(ShippedAssetsTest, EverySceneLoadsCleanly) {
    const std::vector<fs::path> scenes = Files("Scenes");
    // Without this floor an empty folder would leave the loop nothing to check and the test would
    // pass.
    ASSERT_GE(scenes.size(), 3u);
    for (const fs::path& scene : scenes) {
        const std::string name = scene.stem().string();
        const int complaints =
            Complaints([&name] { return platform::Engine::Current().scenes().LoadNow(name); });
        EXPECT_EQ(complaints, 0) << name
                                 << (complaints == kNotLoaded ? " did not load" : " logged complaints");
    }
}

TEST_F(ShippedAssetsTest, EveryPooledTemplateLoadsCleanly) {
    const fs::path resources = platform::Paths::assetsPath() / "Resources";
    for (const fs::path& file : Files("Resources/Pools")) {
        if (file.filename() == "sprites.json") {
            continue;
        }
        // Templates are asked for by their path under Resources without the extension:
        // Resources/Pools/Coin.json becomes Pools/Coin.
        const std::string path = fs::relative(file, resources).replace_extension().string();
        const int complaints = Complaints([&path] { return platform::Resources::Load(path) != nullptr; });
        EXPECT_EQ(complaints, 0) << path
                                 << (complaints == kNotLoaded ? " did not load" : " logged complaints");
    }
}

TEST_F(ShippedAssetsTest, TheUiKitTemplatesAndSettingsLoadCleanly) {
    for (const std::string path : {"SimpleLoadingView", "SimpleToastMessageView"}) {
        EXPECT_EQ(Complaints([&path] { return platform::Resources::Load(path) != nullptr; }), 0) << path;
    }
    using platform::Resources;
    // Complaints takes the result as a bool, so an empty one answers 100 and fails the same check
    // as a logged complaint.
    EXPECT_EQ(Complaints([] {
                  return Resources::LoadAsset<Orrivane::Util::SimpleLoadingSettings>(
                      "Orrivane/SimpleLoadingSettings");
              }),
              0);
    EXPECT_EQ(Complaints([] {
                  return Resources::LoadAsset<Orrivane::Util::STM::SimpleToastMessageSettings>(
                      "Orrivane/SimpleToastMessageSettings");
              }),
              0);
    EXPECT_EQ(
        Complaints([] {
            return Resources::LoadAsset<Orrivane::UIv2::UIGeneratorSettings>("UIv2/UIGeneratorSettings");
        }),
        0);
}

}  // namespace
