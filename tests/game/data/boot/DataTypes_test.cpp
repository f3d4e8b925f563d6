/*
 * Checks that registering the game's data types makes each class in a table findable by its full
 * name in the type registry. The single test registers once, then looks up every table entry and
 * compares the C++ type and the callable method names with what the registry holds. Entries
 * without methods are compared too, so an extra registered method fails the test just as a missing
 * one does.
 */
#include "game/data/boot/DataTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "game/data/components/AnimationTrigger.h"
#include "game/data/components/CharacterModel.h"
#include "game/data/components/CutoutMaskUI.h"
#include "game/data/components/Gauge.h"
#include "game/data/components/RedDot.h"
#include "game/data/components/TweenCapacityInitializer.h"
#include "game/data/helpers/iOSPluginCallBacks.h"
#include "game/data/loading/Loader.h"
#include "game/data/loading/SplashUpdater.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::TypeRegistry;

using DataTypesTest = platform::testing::CoreTest;

// The names in methods must be distinct and complete, because the loop compares their count first
// and then looks up each name.
struct Registered {
    const char* name;
    std::type_index type;
    std::vector<std::string> methods;
};

// Scenes, templates, animation events and the native plug-in name these types and methods exactly.
TEST_F(DataTypesTest, SmallComponentsAndStartUpPiecesAreKnownByTheirFullNames) {
    DataTypes::Register();
    const Registered expected[] = {
        {"TALMERIX.Gauge", typeid(TALMERIX::Gauge), {}},
        {"TALMERIX.CharacterModel", typeid(TALMERIX::CharacterModel), {}},
        {"CutoutMaskUI", typeid(CutoutMaskUI), {"SetToCanvasSize"}},
        {"RedDot", typeid(RedDot), {"Activate", "DeActivate"}},
        {"AnimationTrigger", typeid(AnimationTrigger), {"AnimStart", "End"}},
        {"TweenCapacityInitializer", typeid(TweenCapacityInitializer), {}},
        {"TALMERIX.Managers.Loader", typeid(TALMERIX::Managers::Loader), {}},
        {"TALMERIX.SplashScene.SplashUpdater", typeid(TALMERIX::SplashScene::SplashUpdater), {}},
        {"TALMERIX.Platform.iOSPluginCallBacks",
         typeid(TALMERIX::Platform::iOSPluginCallBacks),
         {"OpenStore", "QuitApplication"}},
    };
    for (const Registered& entry : expected) {
        const platform::TypeInfo* info = TypeRegistry::Find(entry.name);
        // A null result ends the whole test here, since the checks below dereference info; the
        // entries after it are then not looked at.
        ASSERT_NE(info, nullptr) << entry.name;
        EXPECT_EQ(info->type, entry.type) << entry.name;
        EXPECT_EQ(info->methods.size(), entry.methods.size()) << entry.name;
        for (const std::string& method : entry.methods) {
            EXPECT_TRUE(info->methods.contains(method)) << entry.name << "." << method;
        }
    }
}

}  // namespace
