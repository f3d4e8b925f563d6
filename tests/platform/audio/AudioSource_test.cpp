/*
 * Checks an audio source's playback against the headless clock: how long sounds last, where the
 * playhead stands, and what pausing, stopping, disabling or releasing a clip does. The fixture
 * writes a small clip list, loads both sounds and attaches a source to a fresh object. Tests drive
 * the source, tick the engine and compare the elapsed real time with a duration worked out from
 * clip length, pitch and delay, give or take a frame.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

// One frame of the headless clock, the granularity every end is seen at.
constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // Held for the whole test, because the source is given only the raw pointer from clip() and
    // falls silent once the handle is released.
    AudioClipHandle beep;
    AudioClipHandle tune;
    AudioSource* source = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        AudioTypes::Register();
        // The lengths of 1.0 s and 2.0 s are the base of the durations expected below.
        WriteAsset("Audio/Clips.json", R"({"clips": [
            {"address": "Assets/08.Audio/SFX/Beep.wav", "length": 1.0},
            {"address": "Assets/08.Audio/BGM/Tune.ogg", "length": 2.0}]})");
        beep = AudioClips::LoadAsync("Assets/08.Audio/SFX/Beep.wav");
        tune = AudioClips::LoadAsync("Assets/08.Audio/BGM/Tune.ogg");
        // The loads are asynchronous and must be done after this one tick; a failed ASSERT in
        // SetUp keeps the test body from running with null clips.
        engine().Tick();
        ASSERT_NE(beep.clip(), nullptr);
        ASSERT_NE(tune.clip(), nullptr);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    // Real seconds from now until the source stops playing, at frame granularity (bounded).
    double SecondsUntilSilent(double limit = 20.0) {
        // The limit turns a source that never stops into a failed comparison instead of an endless
        // loop.
        const double start = Time::realtimeSinceStartupAsDouble();
        while (source->isPlaying() && Time::realtimeSinceStartupAsDouble() - start < limit) {
            engine().Tick();
        }
        return Time::realtimeSinceStartupAsDouble() - start;
    }
    // Ticks for `seconds` of real time.
    void Run(double seconds) {
        // Aiming half a frame short keeps clock rounding from adding a tick. Run(0.5) aims at
        // about 0.4917 s: 29 ticks reach 0.4833, the 30th reaches 0.5 and the loop ends, which the
        // 1e-4 tolerances on time() rely on.
        const double end = Time::realtimeSinceStartupAsDouble() + seconds - kFrame / 2;
        while (Time::realtimeSinceStartupAsDouble() < end) {
            engine().Tick();
        }
    }
};

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthDividedByThePitch) {
    source->set_pitch(2.0f);
    source->PlayOneShot(beep.clip());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_NEAR(SecondsUntilSilent(), 0.5, kFrame + 1e-6);
}

TEST_F(AudioSourceTest, PlayRunsTheClipToItsEndAndRewinds) {
    source->set_clip(tune.clip());
    source->Play();
    Run(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    EXPECT_NEAR(SecondsUntilSilent(), 1.5, kFrame + 1e-6);
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndEndsItsLapWhenTheLoopIsTurnedOff) {
    source->set_clip(beep.clip());
    source->set_loop(true);
    source->Play();
    // Two full laps of the one-second clip plus 0.25 s, so 0.75 s of the lap remains once looping
    // is off.
    Run(2.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
    source->set_loop(false);
    EXPECT_NEAR(SecondsUntilSilent(), 0.75, kFrame + 1e-6);
}

TEST_F(AudioSourceTest, APitchChangeMidPlayKeepsThePositionReached) {
    source->set_clip(beep.clip());
    source->Play();
    Run(0.25);
    // The 0.75 s of clip still to play takes 0.75 / 0.5 = 1.5 s at half speed.
    source->set_pitch(0.5f);
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
    EXPECT_NEAR(SecondsUntilSilent(), 1.5, kFrame + 1e-6);
    source->set_pitch(7.0f);
    EXPECT_EQ(source->pitch(), 3.0f);
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingAndStartsLate) {
    source->set_clip(beep.clip());
    source->PlayDelayed(0.5f);
    Run(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // What remains is 0.25 s of delay plus the whole one-second clip.
    EXPECT_NEAR(SecondsUntilSilent(), 1.25, kFrame + 1e-6);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOnFromThere) {
    source->set_clip(beep.clip());
    source->Play();
    source->PlayOneShot(tune.clip());
    Run(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than either sound had left, so both would have ended here if the pause did not hold
    // them.
    Run(3.0);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The one-shot of the two-second tune had 1.5 s left, and it holds the source playing.
    EXPECT_NEAR(SecondsUntilSilent(), 1.5, kFrame + 1e-6);
}

TEST_F(AudioSourceTest, StopEndsEveryVoiceAndPlayRestartsFromTheStart) {
    source->set_clip(tune.clip());
    source->Play();
    source->PlayOneShot(beep.clip());
    Run(0.5);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // Resuming instead of restarting would put the time at 0.75 after the next Run.
    source->Play();
    Run(0.25);
    EXPECT_NEAR(source->time(), 0.25, 1e-4);
}

TEST_F(AudioSourceTest, AudioKeepsRealTimeWhenTheGameClockStops) {
    Time::set_timeScale(0.0f);
    source->PlayOneShot(beep.clip());
    EXPECT_NEAR(SecondsUntilSilent(), 1.0, kFrame + 1e-6);
    // The scale is static state, so it is put back; EXPECT_NEAR is not fatal, so this line is
    // reached even when the check above fails.
    Time::set_timeScale(1.0f);
}

TEST_F(AudioSourceTest, ReleasingThePlayingClipSilencesTheSource) {
    source->set_clip(tune.clip());
    // Looping rules out the clip's own end as the reason for the silence.
    source->set_loop(true);
    source->Play();
    engine().Tick();
    tune.Release();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    testing::LogRecorder log;
    GameObject* object = GameObject::Create("Jukebox");
    // Inactive first, so that the clip can be set before the source wakes; activation alone then
    // starts it, without a call to Play.
    object->SetActive(false);
    auto* jukebox = object->AddComponent<AudioSource>();
    jukebox->set_clip(tune.clip());
    EXPECT_FALSE(jukebox->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(jukebox->isPlaying());
    jukebox->set_enabled(false);
    EXPECT_FALSE(jukebox->isPlaying());
    // A disabled source refuses the sound and logs the single warning counted below.
    jukebox->PlayOneShot(beep.clip());
    EXPECT_FALSE(jukebox->isPlaying());
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

TEST_F(AudioSourceTest, ScenesNameTheTypesAndCallTheirMethods) {
    const std::unique_ptr<Component> made = TypeRegistry::CreateComponent("platform.AudioSource");
    ASSERT_NE(dynamic_cast<AudioSource*>(made.get()), nullptr);
    // The temporary component dies at the end of this statement, so its pointer is only compared
    // with null.
    EXPECT_NE(dynamic_cast<AudioListener*>(TypeRegistry::CreateComponent("platform.AudioListener").get()),
              nullptr);
    source->set_clip(beep.clip());
    EXPECT_TRUE(TypeRegistry::Invoke(*source, "PlayDelayed", 0.5));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(TypeRegistry::Invoke(*source, "Stop", nullptr));
    EXPECT_FALSE(source->isPlaying());
}

// The placement settings keep to their ranges; the maximum distance never falls below the minimum.
TEST_F(AudioSourceTest, PlacementSettingsAreClampedToTheirRanges) {
    source->set_priority(300);
    source->set_dopplerLevel(7.0f);
    source->set_spread(400.0f);
    source->set_minDistance(20.0f);
    // Set after the minimum, so the 5 is raised to 20.
    source->set_maxDistance(5.0f);
    EXPECT_EQ(source->priority(), 256);
    EXPECT_EQ(source->dopplerLevel(), 5.0f);
    EXPECT_EQ(source->spread(), 360.0f);
    EXPECT_EQ(source->maxDistance(), 20.0f);
    source->set_priority(-1);
    source->set_dopplerLevel(-1.0f);
    source->set_spread(-10.0f);
    source->set_minDistance(-3.0f);
    EXPECT_EQ(source->priority(), 0);
    EXPECT_EQ(source->dopplerLevel(), 0.0f);
    EXPECT_EQ(source->spread(), 0.0f);
    EXPECT_EQ(source->minDistance(), 0.0f);
}

TEST_F(AudioSourceTest, ASourceRemembersItsMixerGroup) {
    const auto effects = std::make_shared<AudioMixerGroup>("SFX");
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    source->set_outputAudioMixerGroup(effects);
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "SFX");
}

TEST_F(AudioSourceTest, AClipLoadedAtOnceIsTheOneTheLoadsShare) {
    EXPECT_EQ(AudioClips::Load("Assets/08.Audio/SFX/Beep.wav").get(), beep.clip());
    // This address is not in the clip list, and the load answers null.
    EXPECT_EQ(AudioClips::Load("Assets/08.Audio/SFX/Missing.wav"), nullptr);
}

}  // namespace
}  // namespace platform
