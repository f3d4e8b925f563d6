// The shipped pool and audio assets: what the pool, the effects and the sound facade ask for is there.
#include <gtest/gtest.h>

#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/BGM.h"
#include "game/data/sound/SFX.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/audio/AudioClipManifest.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/PoolFixture.h"

namespace {

// Runs against the assets folder named by JUBILORA_ASSETS_DIR. The path is set after the base
// SetUp, so it is the one in force whatever the base chose.
class PoolAssetsTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        platform::Paths::SetAssetsPath(JUBILORA_ASSETS_DIR);
    }
};

TEST_F(PoolAssetsTest, TheShippedPoolHoldsTheCurtainTheSoundPlayerAndTheEffects) {
    ObjectPool& pool = LoadedPool();
    // Asserted before any copy is asked for, so a failed load is reported here rather than as a
    // missing name in the loop.
    ASSERT_NE(pool.GetLoadingObject(), nullptr);
    for (const auto name : {KeyStore::SOUND_PLAYER, KeyStore::MAINTENANCE_COMPLETE_EFFECT,
                            KeyStore::SPEED_UP_EFFECT, KeyStore::ITEM_DUST}) {
        const platform::GameObject* copy = pool.GetObjectFromPool(name);
        ASSERT_NE(copy, nullptr) << name;
        // The copy must carry the plain key as its name, with nothing appended to mark it as a
        // copy.
        EXPECT_EQ(copy->name(), name);
    }
}

TEST_F(PoolAssetsTest, EveryStageHasSpritesBesideTheGlobalOnes) {
    auto& sprites = TALMERIX::ResourcesPoolingManager::Instance();
    for (int stage = 0; stage < 7; ++stage) {
        Await(sprites.SpriteLoad(static_cast<Enums::Stage>(stage)));
        // The icon is a global sprite, yet it proves something about the stage: after loading a
        // stage without sprites of its own, the set answers null even for global names.
        EXPECT_NE(sprites.GetSprite(KeyStore::MAINTENANCE_ICON), nullptr) << stage;
    }
}

TEST_F(PoolAssetsTest, TheClipListHoldsEveryMusicAndEffectTheFacadeNames) {
    int music = 0;
    for (const auto bgm : platform::Enum<TALMERIX::Sound::BGM>::Values()) {
        // The address is path, enumerator name and extension joined, so renaming an enumerator
        // changes the clip that is looked for.
        const std::string address = std::string(KeyStore::BGM_PATH) +
                                    platform::Enum<TALMERIX::Sound::BGM>::Name(bgm) +
                                    std::string(KeyStore::OGG_EXTENSION);
        EXPECT_TRUE(platform::AudioClipManifest::LengthOf(address).has_value()) << address;
        ++music;
    }
    int effects = 0;
    for (const auto sfx : platform::Enum<TALMERIX::Sound::SFX>::Values()) {
        const std::string address = std::string(KeyStore::SFX_PATH) +
                                    platform::Enum<TALMERIX::Sound::SFX>::Name(sfx) +
                                    std::string(KeyStore::WAV_EXTENSION);
        EXPECT_TRUE(platform::AudioClipManifest::LengthOf(address).has_value()) << address;
        ++effects;
    }
    // The loops above would pass with an empty enumeration; the fixed totals rule that out, and
    // must change along with BGM or SFX.
    EXPECT_EQ(music, 7);
    EXPECT_EQ(effects, 26);
}

}  // namespace
