// Every shipped scene with walkable surfaces carries the bake of its navigation mesh, made from those very
// surfaces, so that loading a stage reads its mesh instead of voxelising it in one long frame. After a
// change to a scene's surfaces, re-bake with
//   JUBILORA_BAKE_NAVMESH=1 build/tests/play_tests --gtest_filter='NavMeshBakesTest.*'
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/storage/Paths.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSystem.h"
#include "tests/support/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::NavMeshCache;

// What the check of one scene found.
enum Outcome { kNoSurfaces = 0, kCurrent = 1, kStale = 2, kNotLoaded = 3, kBaked = 4, kNotBaked = 5 };

class NavMeshBakesTest : public platform::testing::CoreTest {
protected:
    // Loads `scene` in a fresh process and checks its bake against its surfaces, writing the bake first
    // when asked to.
    static int Check(const std::string& scene, bool rebake) {
        return RunInChild([&scene, rebake] {
            platform::PlatformTypes::Register();
            Orrivane::Core::ShellTypes::Register();
            Orrivane::UI::UiKitTypes::Register();
            GameTypes::Register();
            platform::Engine engine;
            if (!engine.scenes().LoadNow(scene)) {
                return kNotLoaded;
            }
            auto& navigation = platform::NavMeshSystem::Current();
            const platform::NavMeshGeometry surfaces = navigation.Walkables();
            if (surfaces.empty()) {
                return kNoSurfaces;
            }
            const std::string key = NavMeshCache::Key(surfaces, navigation.settings());
            if (rebake) {
                const auto tile = platform::NavMeshBuilder::BuildTile(surfaces, navigation.settings());
                return NavMeshCache::WriteBake(NavMeshCache::BakePath(scene), key, tile) ? kBaked : kNotBaked;
            }
            return NavMeshCache::ReadBake(NavMeshCache::BakePath(scene), key).empty() ? kStale : kCurrent;
        });
    }
};

TEST_F(NavMeshBakesTest, EveryStageSceneCarriesTheBakeOfItsSurfaces) {
    const bool rebake = std::getenv("JUBILORA_BAKE_NAVMESH") != nullptr;
    int stages = 0;
    for (const auto& entry : fs::directory_iterator(platform::Paths::assetsPath() / "Scenes")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string scene = entry.path().stem().string();
        const int outcome = Check(scene, rebake);
        EXPECT_TRUE(outcome == kNoSurfaces || outcome == (rebake ? kBaked : kCurrent))
            << scene << ": outcome " << outcome << " (2: stale, re-bake as this file's head says)";
        stages += scene.starts_with("Stage") ? 1 : 0;
        if (scene.starts_with("Stage")) {
            EXPECT_NE(outcome, kNoSurfaces) << scene << " has no walkable surfaces";
        }
    }
    EXPECT_GE(stages, 2);
}

}  // namespace
