/*
 * Exercises sound effects and stage music through the one SoundManager instance. An effect borrows
 * a "SoundPlayer" copy from the object pool, plays on its AudioSource and gives the copy back when
 * it ends, whether by clip end, cancellation or a missing clip. Music uses a source of its own
 * with a separate mute. Playback is asynchronous, so tests run engine frames or await the returned
 * task before they look at the result.
 */
#include "game/data/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundIniter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/PoolFixture.h"

namespace {

using platform::AudioSource;
using platform::CancellationTokenSource;
using platform::GameObject;
using TALMERIX::Sound::BGM;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

class SoundManagerTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        pool_ = &LoadedPool();
        // The manager outlives a single test, so both mutes are set to a known state first.
        sound().set_IsSFXMute(false);
        sound().set_IsBGMMute(false);
    }
    static SoundManager& sound() { return SoundManager::Instance(); }
    // The source of the sound player now playing (the first copy of the template).
    AudioSource& Player() { return *pool_->GetObjectFromPool("SoundPlayer")->GetComponent<AudioSource>(); }
    // Finds the copy by name, whether it is active or resting, and takes the first match. Tests
    // that use it therefore play one effect at a time; the result is null when no copy exists.
    GameObject* PlayerCopy() {
        return GameObject::FindFirst([](GameObject& object) { return object.name() == "SoundPlayer"; });
    }

    ObjectPool* pool_ = nullptr;
};

TEST_F(SoundManagerTest, ALoopedEffectPlaysUntilItsSourceIsCancelledAndThenGoesBack) {
    CancellationTokenSource spend;
    const auto loop = sound().PlaySFXLoop(SFX::SE_SpendMoney_v2, spend, &Pad());
    // The loop needs some frames to start before its copy can be inspected.
    engine().RunFrames(3);
    GameObject* copy = PlayerCopy();
    ASSERT_NE(copy, nullptr);
    AudioSource* source = copy->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(copy->transform().parent(), &Pad());
    engine().RunFor(2.0);
    EXPECT_TRUE(source->isPlaying());
    // Cancelling does not stop the sound within the call: the loop notices it in the following
    // frames, stops the source and returns the copy.
    sound().Cancellation(&spend);
    engine().RunFrames(2);
    EXPECT_TRUE(loop.IsCompleted());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Resting(*copy));
    // The source is already cancelled and its loop finished; a second call must leave it that way.
    sound().Cancellation(&spend);
    EXPECT_TRUE(spend.IsCancellationRequested());
}

TEST_F(SoundManagerTest, ALoopEndsWhenThePadItPlaysOnGoesOrTheParkStops) {
    // This source is never cancelled, so an ended loop must have ended for another reason.
    // Destroying the pad ends the loop attached to it, while the one without a parent runs on
    // until the global isCancel flag is set.
    CancellationTokenSource never;
    GameObject* pad = GameObject::Create("OtherPad");
    const auto onPad = sound().PlaySFXLoop(SFX::SE_SpendMoney_v2, never, &pad->transform());
    const auto flat = sound().PlaySFXLoop(SFX::SE_SpendMoney_v2, never);
    engine().RunFrames(3);
    platform::Object::Destroy(pad);
    engine().RunFrames(2);
    EXPECT_TRUE(onPad.IsCompleted());
    EXPECT_FALSE(flat.IsCompleted());
    TALMERIX::ExtensionMethods::isCancel = true;
    engine().RunFrames(2);
    EXPECT_TRUE(flat.IsCompleted());
}

TEST_F(SoundManagerTest, MutingEffectsMutesAPlayingLoopAtOnceAndUnmutingRestoresIt) {
    CancellationTokenSource spend;
    // The task is not awaited, so the test ends the loop itself by cancelling at the end.
    sound().PlaySFXLoop(SFX::SE_SpendMoney_v2, spend).Forget();
    engine().RunFrames(3);
    AudioSource* source = PlayerCopy()->GetComponent<AudioSource>();
    // The mute has to reach a source that is already playing, not just effects started later.
    sound().set_IsSFXMute(true);
    EXPECT_TRUE(source->mute());
    sound().set_IsSFXMute(false);
    EXPECT_FALSE(source->mute());
    spend.Cancel();
}

TEST_F(SoundManagerTest, APopupMuteLeavesEffectsThatWereMutedMuted) {
    sound().set_IsSFXMute(true);
    // The popup mute remembers the state it found. Starting muted, on and off leaves effects
    // muted; starting unmuted, the same pair mutes them and then restores sound.
    sound().UIMuteOn();
    sound().UIMuteOff();
    EXPECT_TRUE(sound().IsSFXMute());
    sound().set_IsSFXMute(false);
    sound().UIMuteOn();
    EXPECT_TRUE(sound().IsSFXMute());
    sound().UIMuteOff();
    EXPECT_FALSE(sound().IsSFXMute());
}

TEST_F(SoundManagerTest, AOneShotWaitsItsDelayPlaysOnceAndReturnsItsPlayerWhenTheClipEnds) {
    const float start = platform::Time::realtimeSinceStartup();
    const auto shot = sound().PlaySFXOneShot(SFX::SE_CollectMoney, std::nullopt, false, 280);
    // The copy is dereferenced on each poll, so it must exist, inactive, while the delay still
    // runs. It becomes active after 280 ms, and the 0.45 second clip then ends at about 0.73
    // seconds.
    ASSERT_TRUE(engine().RunUntil(120, [&] { return PlayerCopy()->activeSelf(); }));
    EXPECT_NEAR(platform::Time::realtimeSinceStartup() - start, 0.28f, 0.05f);
    Await(shot);
    EXPECT_NEAR(platform::Time::realtimeSinceStartup() - start, 0.28f + 0.45f, 0.08f);
    EXPECT_TRUE(Resting(*PlayerCopy()));
}

TEST_F(SoundManagerTest, AnEffectWithoutClipIsLoggedAndItsPlayerReturnedAtOnce) {
    platform::testing::LogRecorder log;
    Await(sound().PlaySFXOneShot(SFX::SE_Build));
    EXPECT_EQ(log.messages().back().text, "Failed to load SFX.");
    // The copy must go back on the failure path too, or failed effects would use up the pool.
    EXPECT_TRUE(Resting(*PlayerCopy()));
}

TEST_F(SoundManagerTest, TheStageMusicLoopsFromItsAddressAndTakesTheMusicMute) {
    // Muting before the music starts shows that PlayBGM applies the mute to its source. Muted
    // music still counts as playing.
    sound().set_IsBGMMute(true);
    Await(sound().PlayBGM(BGM::BGM_3Stage));
    AudioSource& music = sound().MusicSource();
    ASSERT_NE(music.clip(), nullptr);
    EXPECT_EQ(music.clip()->address(), "Assets/08.Audio/BGM/BGM_3Stage.ogg");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(music.mute());
    EXPECT_FLOAT_EQ(music.volume(), 0.7f);
}

TEST_F(SoundManagerTest, MusicThatCannotLoadIsLoggedAndStaysOff) {
    platform::testing::LogRecorder log;
    Await(sound().PlayBGM(BGM::BGM_1Stage));
    ASSERT_FALSE(log.messages().empty());
    // rfind with position 0 matches at the start alone, so this tests the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(log.messages().back().text.rfind("Failed to load BGM: ", 0), 0u);
    EXPECT_FALSE(sound().MusicSource().isPlaying());
}

TEST_F(SoundManagerTest, TheStoredMuteSettingsApplyWhenTheSceneStarts) {
    // The two settings differ, so reading one key for the other would fail. SFX also differs from
    // the unmuted state of SetUp.
    platform::PlayerPrefs::SetInt("SFXMute", 1);
    platform::PlayerPrefs::SetInt("BGMMute", 0);
    GameObject::Create("Sound")->AddComponent<SoundIniter>();
    engine().RunFrames(1);
    EXPECT_TRUE(sound().IsSFXMute());
    EXPECT_FALSE(sound().IsBGMMute());
}

}  // namespace
