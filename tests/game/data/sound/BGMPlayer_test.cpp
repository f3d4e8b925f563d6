/*
 * Checks that a scene holding a BGMPlayer plays the music of the selected stage. The stage is read
 * from DataManager::user, the clip ends up on SoundManager's music source, and the tests watch
 * that source while the engine runs.
 */
#include "game/data/sound/BGMPlayer.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/PoolFixture.h"

namespace {

using TALMERIX::DB::DataManager;
using TALMERIX::Sound::SoundManager;

class BGMPlayerTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        LoadedPool();
        // The stage has to be chosen before the scene loads, as the player picks its music when
        // the scene starts.
        DataManager::user.SelectedStage = Enums::Stage::Stage3;
        WriteAsset("Scenes/Stage3.json", R"({"name": "Stage3", "objects": [
            {"name": "Music", "components": [{"type": "BGMPlayer"}]}]})");
    }
    void TearDown() override {
        // The user is static, so the selection is put back for later tests.
        DataManager::user.SelectedStage = Enums::Stage::Stage1;
        PoolFixture::TearDown();
    }
    static platform::AudioSource& music() { return SoundManager::Instance().MusicSource(); }
    bool Playing() {
        return engine().RunUntil(120, [] { return music().isPlaying(); });
    }
};

TEST_F(BGMPlayerTest, TheStageStartsWithTheSelectedStagesMusic) {
    ASSERT_TRUE(engine().scenes().LoadNow("Stage3"));
    ASSERT_TRUE(Playing());
    EXPECT_EQ(music().clip()->address(), "Assets/08.Audio/BGM/BGM_3Stage.ogg");
}

TEST_F(BGMPlayerTest, EveryCallRestartsTheMusicFromItsBeginning) {
    ASSERT_TRUE(engine().scenes().LoadNow("Stage3"));
    ASSERT_TRUE(Playing());
    engine().RunFor(2.0);
    // Playback must be well past 0.5 seconds here; otherwise the low time checked below would not
    // prove a restart.
    ASSERT_GT(music().time(), 1.5f);
    BGMPlayer::Instance().SetBGM();
    ASSERT_TRUE(Playing());
    EXPECT_LT(music().time(), 0.5f);
}

}  // namespace
