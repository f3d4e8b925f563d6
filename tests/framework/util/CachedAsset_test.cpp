/*
 * Checks a cache of assets keyed by path, using asset files that the fixture writes. Get loads an
 * asset below the cache's base folder on first use and answers from the cache afterwards. Remove
 * and Clear drop entries and, for asset types that permit it, unload the assets too. The tests
 * hold platform::Ref handles to see whether an asset is really gone.
 */
#include "framework/util/CachedAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/render/cameras/Camera.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

// A settings asset: the kind of asset that is unloaded one by one.
class Palette : public platform::ScriptableObject {
public:
    int colours = 0;
    void Serialize(platform::FieldVisitor& visitor) override { visitor.Field("colours", colours); }
};

class CachedAssetTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Types have to be registered before any load, because the files name them only by text,
        // such as "Tests.Palette".
        platform::PlatformTypes::Register();
        platform::TypeRegistry::Register<Palette>("Tests.Palette");
        WriteAsset("Resources/Art/Warm.json", R"({"type": "Tests.Palette", "fields": {"colours": 3}})");
        WriteAsset("Resources/Art/Cool.json", R"({"type": "Tests.Palette", "fields": {"colours": 4}})");
        // Shot is an object template instead of a settings asset; it gives the camera test a
        // component to fetch.
        WriteAsset("Resources/Rigs/Shot.json",
                   R"({"object": {"name": "Shot", "components": [{"type": "platform.Camera"}]}})");
    }
};

// The base takes part in loading but not in the key: Art/Warm is loaded, yet the entry is named
// Warm. Code that passes the full path to IsCached gets false.
TEST_F(CachedAssetTest, LoadsUnderTheBaseAndCachesUnderTheCallersPath) {
    CachedAsset<Palette> palettes("Art");
    Palette* warm = palettes.Get("Warm");
    ASSERT_NE(warm, nullptr);
    EXPECT_EQ(warm->colours, 3);
    EXPECT_TRUE(palettes.IsCached("Warm"));
    EXPECT_FALSE(palettes.IsCached("Art/Warm"));
    EXPECT_EQ(palettes.Get("Warm"), warm);
}

// A failed load leaves no entry behind, so each ask tries the file again and logs again. That is
// also why a file written later is found without clearing the cache first. The message shows the
// full path with the base.
TEST_F(CachedAssetTest, AMissingAssetIsLoggedOnEveryAskAndNeverCached) {
    CachedAsset<Palette> palettes("Art");
    platform::testing::LogRecorder log;
    EXPECT_EQ(palettes.Get("Hot"), nullptr);
    EXPECT_EQ(palettes.Get("Hot"), nullptr);
    EXPECT_FALSE(palettes.IsCached("Hot"));
    ASSERT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(log.messages()[1].text, "Get : Art/Hot는 존재하지 않는 Asset 입니다.");
    // Once the file is there, the next ask finds it.
    WriteAsset("Resources/Art/Hot.json", R"({"type": "Tests.Palette", "fields": {"colours": 9}})");
    ASSERT_NE(palettes.Get("Hot"), nullptr);
}

// An empty path fails softly in both calls, with one log each and a null or false result.
TEST_F(CachedAssetTest, EmptyPathsAreRefusedWithTheirLogs) {
    CachedAsset<Palette> palettes;
    platform::testing::LogRecorder log;
    EXPECT_EQ(palettes.Get(""), nullptr);
    EXPECT_FALSE(palettes.Remove(""));
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "Get : 가 Empty 입니다.");
    EXPECT_EQ(log.messages()[1].text, "Remove : path가 Empty 입니다.");
    EXPECT_EQ(log.messages()[1].type, platform::LogType::Warning);
}

TEST_F(CachedAssetTest, RemoveUnloadsASettingsAssetAndTheNextGetReadsItAgain) {
    CachedAsset<Palette> palettes("Art");
    const std::vector<std::string> paths = {"Warm", "Cool"};
    palettes.Caching(paths);
    // A Ref turns false once its object is destroyed, so it can prove the unload; a raw pointer
    // would only dangle.
    const platform::Ref<Palette> warm(palettes.Get("Warm"));
    EXPECT_FALSE(palettes.Remove("Hot"));
    EXPECT_TRUE(palettes.Remove("Warm"));
    EXPECT_FALSE(warm);
    EXPECT_FALSE(palettes.IsCached("Warm"));
    EXPECT_TRUE(palettes.IsCached("Cool"));
    // The entry and the asset are both gone, so this Get has to read the file again, and the 3
    // comes from there.
    ASSERT_NE(palettes.Get("Warm"), nullptr);
    EXPECT_EQ(palettes.Get("Warm")->colours, 3);
}

TEST_F(CachedAssetTest, ClearUnloadsEverySettingsAsset) {
    CachedAsset<Palette> palettes("Art");
    const platform::Ref<Palette> warm(palettes.Get("Warm"));
    const platform::Ref<Palette> cool(palettes.Get("Cool"));
    palettes.Clear();
    EXPECT_FALSE(warm);
    EXPECT_FALSE(cool);
    EXPECT_TRUE(palettes.assets.empty());
}

// A component belongs to its template and is no asset of its own, so the cache may forget it but
// must not unload it. The Ref therefore stays valid through both Remove and Clear.
TEST_F(CachedAssetTest, TemplateComponentsAreDroppedButNeverUnloaded) {
    // Whether a type can be unloaded is settled at compile time, per asset type.
    static_assert(!CachedAsset<platform::Camera>::isUnloadable);
    static_assert(CachedAsset<Palette>::isUnloadable);
    CachedAsset<platform::Camera> cameras;
    const platform::Ref<platform::Camera> shot(cameras.Get("Rigs/Shot"));
    ASSERT_TRUE(shot);
    platform::testing::LogRecorder log;
    EXPECT_TRUE(cameras.Remove("Rigs/Shot"));
    // Puts an entry back, so that Clear has something to drop.
    cameras.Get("Rigs/Shot");
    cameras.Clear();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(cameras.assets.empty());
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
}  // namespace Orrivane::Util
