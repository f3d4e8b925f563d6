/*
 * Exercises the static AudioManager and its CacheAudio against generated clip data on a simulated
 * engine. Playing an effect looks the clip up through the cache, takes a free source from a pool
 * and returns an AudioPlayInfo bound to it; music goes through one separate source, which a
 * routine drives when a list plays. The manager comes into being on Init or on first use, and its
 * mute switches live in PlayerPrefs. Tests reach into its members to see what the public calls
 * leave behind.
 */
#include "framework/app/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/audio/CacheAudio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Core::Audio {
namespace {

using platform::testing::LogRecorder;

std::string ClipPath(int index) {
    return "Sounds/Clip" + std::to_string(index) + ".wav";
}

class AudioManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::AudioTypes::Register();
        // Short and Other last 0.1 s and 0.2 s so that a music list turns over quickly; the
        // seventy numbered clips are enough to reach the cache's limit of 64.
        std::string clips = R"({"clips": [{"address": "Sounds/Short.wav", "length": 0.1},
            {"address": "Sounds/Other.wav", "length": 0.2})";
        for (int i = 0; i < 70; ++i) {
            clips += R"(, {"address": ")" + ClipPath(i) + R"(", "length": 1.0})";
        }
        WriteAsset("Audio/Clips.json", clips + "]}");
    }
    void TearDown() override {
        // The mute switches are stored here and would silence the next test's manager.
        platform::PlayerPrefs::DeleteAll();
        EngineFixture::TearDown();
    }
    static int Warnings(const LogRecorder& log, const std::string& text) {
        return static_cast<int>(std::count_if(log.messages().begin(), log.messages().end(),
                                              [&text](const auto& message) { return message.text == text; }));
    }
};

TEST_F(AudioManagerTest, A65thEffectWarnsAndGetsAnEmptyPlay) {
    for (int i = 0; i < 64; ++i) {
        // Looping keeps the sources busy, and i % 8 reuses eight clips, so it is the sources that
        // run out and not the cache.
        ASSERT_TRUE(AudioManager::PlaySFX(ClipPath(i % 8), 1.0f, 1.0f, true).IsPlaying()) << i;
    }
    LogRecorder log;
    const AudioPlayInfo extra = AudioManager::PlaySFX(ClipPath(9));
    EXPECT_FALSE(extra.IsPlaying());
    EXPECT_FALSE(extra._source);
    EXPECT_EQ(Warnings(log, "[AudioManager - GetSource] Need more SFX's Source !"), 1);
    // Stopping everything frees the sources, so the call that just failed succeeds again.
    AudioManager::StopAudio_All();
    EXPECT_TRUE(AudioManager::PlaySFX(ClipPath(9)).IsPlaying());
}

TEST_F(AudioManagerTest, TheCacheKeepsItsLeastTrimNumbers) {
    const CacheAudio small(4, 2);
    // Numbers below the floor are raised: 4 becomes 16 and 2 becomes 8, while 64 and 32 pass
    // unchanged.
    EXPECT_EQ(small._autoClearCondition, 16);
    EXPECT_EQ(small._autoClearTargetCount, 8);
    const CacheAudio large(64, 32);
    EXPECT_EQ(large._autoClearCondition, 64);
    EXPECT_EQ(large._autoClearTargetCount, 32);
}

// 63 cached clips, none playing, each started a different number of times: the 64th keeps the 31 most
// played, then joins them.
TEST_F(AudioManagerTest, AFullCacheKeepsTheMostPlayedClipsAndNeverAPlayingOne) {
    CacheAudio cache(64, 32);
    for (int i = 0; i < 63; ++i) {
        ASSERT_TRUE(cache.Cache(ClipPath(i), false));
        // The trim ranks clips by this number; setting it directly spares playing them.
        cache._dict.at(ClipPath(i))._priority = static_cast<std::uint32_t>(i);
    }
    auto* source = platform::GameObject::Create("Speaker")->AddComponent<platform::AudioSource>();
    source->set_clip(cache._dict.at(ClipPath(0))._clip.get());
    source->Play();
    // Chain ties the source to the entry, which is how the cache can tell that clip 0, the one
    // with the lowest priority, is playing.
    cache._dict.at(ClipPath(0)).Chain(source);
    // The trim goes down to 31 to leave room for the new clip. Clip 0 stays because it plays, 33
    // to 62 are the thirty best of the rest, and clip 63 makes 32.
    ASSERT_TRUE(cache.Cache(ClipPath(63), true));
    EXPECT_EQ(cache._dict.size(), 32U);
    EXPECT_TRUE(cache._dict.contains(ClipPath(0))) << "a playing clip stays";
    for (int i = 1; i <= 32; ++i) {
        EXPECT_FALSE(cache._dict.contains(ClipPath(i))) << i;
    }
    for (int i = 33; i <= 63; ++i) {
        EXPECT_TRUE(cache._dict.contains(ClipPath(i))) << i;
    }
    EXPECT_TRUE(cache._dict.at(ClipPath(63))._clip->audioDataLoaded());
}

TEST_F(AudioManagerTest, AMissingClipWarnsAndPlaysNothing) {
    LogRecorder log;
    EXPECT_FALSE(AudioManager::CacheAudio("Sounds/Missing.wav", false));
    // Caching and playing report a missing clip from different methods, hence the two texts.
    EXPECT_EQ(Warnings(log, "[CacheAudio - OnPreloadAudio] Clip(Sounds/Missing.wav) is null !"), 1);
    EXPECT_FALSE(AudioManager::PlaySFX("Sounds/Missing.wav").IsPlaying());
    EXPECT_EQ(Warnings(log, "[CacheAudio - GetClipInfo] Clip(Sounds/Missing.wav) is null !"), 1);
}

TEST_F(AudioManagerTest, AnEmptyOptionPlaysFlatAndOptionsAreClamped) {
    const AudioPlayInfo flat = AudioManager::PlaySFX("Sounds/Short.wav");
    EXPECT_EQ(flat._source->spatialBlend(), 0.0f);
    EXPECT_EQ(flat._source->dopplerLevel(), 1.0f);
    EXPECT_EQ(flat._source->maxDistance(), 500.0f);
    PlayOption3D placed = PlayOption3D::GenerateDefaultOption();
    placed.WorldPosition = platform::Vector3(3.0f, 0.0f, 4.0f);
    placed.SpatialBlend = 1.0f;
    placed.DopplerLevel = 7.0f;
    placed.Spread = 400;
    placed.RolloffMode = platform::AudioRolloffMode::Linear;
    const AudioPlayInfo world = AudioManager::PlaySFX("Sounds/Short.wav", 1.0f, 1.0f, false, 0.0f, placed);
    // Options beyond the range are cut to its upper end: 7 to 5 for the Doppler level and 400 to
    // 360 for the spread.
    EXPECT_EQ(world._source->dopplerLevel(), 5.0f);
    EXPECT_EQ(world._source->spread(), 360.0f);
    EXPECT_EQ(world._source->rolloffMode(), platform::AudioRolloffMode::Linear);
    EXPECT_EQ(world._source->transform().position(), placed.WorldPosition);
    EXPECT_EQ(world._source->spatialBlend(), 1.0f);
}

TEST_F(AudioManagerTest, MuteSwitchesPersistAndApplyWhenTheManagerIsMade) {
    AudioManager::set_IsMuteSFX(true);
    // The setter stores the switch without creating the manager; Init then applies it to the
    // sources it makes.
    EXPECT_FALSE(AudioManager::_instance);
    AudioManager::Init(4, 16, 8);
    for (const auto& source : AudioManager::_instance->_sfxPool) {
        EXPECT_TRUE(source->mute());
    }
    EXPECT_FALSE(AudioManager::_instance->_bgm->mute());
    AudioManager::set_IsMuteBGM(true);
    EXPECT_TRUE(AudioManager::_instance->_bgm->mute());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("IsMuteBGM"), 1);
}

TEST_F(AudioManagerTest, StoppingAKeyStopsOnlyItsSounds) {
    static const char ride = 0;
    // The key is the address of a static object, which no other object shares while the program
    // runs.
    const AudioPlayInfo keyed = AudioManager::PlaySFX(&ride, ClipPath(1), 1.0f, 1.0f, true);
    const AudioPlayInfo other = AudioManager::PlaySFX(ClipPath(2), 1.0f, 1.0f, true);
    AudioManager::StopAudio_TargetKey(&ride);
    EXPECT_FALSE(keyed.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
}

// Playing music stops what played, the music list included, and starts the clip with the new settings.
TEST_F(AudioManagerTest, MusicStartsAfreshWithItsNewSettings) {
    AudioManager::PlayBGMList({ClipPath(1), ClipPath(2)});
    // One frame lets the list routine get going, so that PlayBGM has something to stop.
    engine().Tick();
    const AudioPlayInfo music = AudioManager::PlayBGM(ClipPath(3), 0.5f, 1.0f, false);
    EXPECT_TRUE(music.IsPlaying());
    // A routine left running would later put its own next track in place of this clip.
    EXPECT_FALSE(AudioManager::_instance->_bgmListRoutine.IsRunning());
    EXPECT_EQ(AudioManager::_instance->_bgm->volume(), 0.5f);
    EXPECT_FALSE(AudioManager::_instance->_bgm->loop());
    EXPECT_EQ(AudioManager::_instance->_bgm->priority(), 200);
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
}

// A looping list with a track that does not load plays the others in turn, round and round.
TEST_F(AudioManagerTest, ALoopingMusicListSkipsATrackThatDoesNotLoad) {
    AudioManager::PlayBGMList({"Sounds/Short.wav", "Sounds/Missing.wav", "Sounds/Other.wav"});
    std::vector<std::string> heard;
    // Six hundred frames bound the loop should the list stall; five entries cover two rounds and
    // the start of a third.
    for (int frame = 0; frame < 600 && heard.size() < 5; ++frame) {
        engine().Tick();
        const platform::AudioClip* clip = AudioManager::_instance->_bgm->clip();
        // An entry is added when the address differs from the last one, so a clip that sounds for
        // many frames counts once.
        if (clip != nullptr && (heard.empty() || heard.back() != clip->address())) {
            heard.push_back(clip->address());
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Sounds/Short.wav", "Sounds/Other.wav", "Sounds/Short.wav",
                                               "Sounds/Other.wav", "Sounds/Short.wav"}));
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetAndTheMixerReachesEveryEffectSource) {
    LogRecorder log;
    // No call has created the manager yet, and this one warns instead of doing so.
    AudioManager::SetSfxMixer(nullptr);
    EXPECT_EQ(Warnings(log, "[AudioManager - SetSfxMixer] _instance is null !"), 1);
    platform::GameObject* avatar = platform::GameObject::Create("Avatar");
    // Unlike the mixer call, this one brings the manager into being.
    AudioManager::SetListener_AutoPositioning(&avatar->transform());
    avatar->transform().set_position(platform::Vector3(1.0f, 2.0f, 3.0f));
    engine().Tick();
    engine().Tick();
    EXPECT_EQ(AudioManager::_instance->_listener->transform().position(),
              platform::Vector3(1.0f, 2.0f, 3.0f));
    const auto effects = std::make_shared<platform::AudioMixerGroup>("SFX");
    AudioManager::SetSfxMixer(effects);
    for (const auto& source : AudioManager::_instance->_sfxPool) {
        EXPECT_EQ(source->outputAudioMixerGroup(), effects);
    }
}

}  // namespace
}  // namespace Orrivane::Core::Audio
