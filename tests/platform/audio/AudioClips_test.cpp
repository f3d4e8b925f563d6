/*
 * Checks the life of an audio clip handle: a load is started, finishes on a later tick with a clip
 * or a failure, and is ended by Release. The fixture writes a manifest with two clips, and
 * addresses are looked up there. Handles for the same address share one clip, which lives until
 * the last load of it is released. A failed load is reported through the handle's status and error
 * text, and the load can also be awaited as a task.
 */
#include "platform/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/objects/Ref.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

constexpr const char* kBuild = "Assets/08.Audio/SFX/SE_Build.wav";
constexpr const char* kMusic = "Assets/08.Audio/BGM/BGM_1Stage.ogg";

class AudioClipsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manifest pairs each address with a length, which is where the 1.5 checked in the
        // first test comes from.
        WriteAsset("Audio/Clips.json", std::string(R"({"clips": [{"address": ")") + kBuild +
                                           R"(", "length": 1.5}, {"address": ")" + kMusic +
                                           R"(", "length": 96.0}]})");
    }
};

TEST_F(AudioClipsTest, ALoadFinishesOnTheNextFrameWithTheClipOfTheManifest) {
    const AudioClipHandle handle = AudioClips::LoadAsync(kBuild);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.isDone());
    // Before the tick the handle is valid but has no clip, so callers must check isDone or await
    // the task first.
    EXPECT_EQ(handle.clip(), nullptr);
    engine().Tick();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.status(), AudioLoadStatus::Succeeded);
    ASSERT_NE(handle.clip(), nullptr);
    // The name is the address without its folders and extension, while address() keeps the full
    // text.
    EXPECT_EQ(handle.clip()->name(), "SE_Build");
    EXPECT_EQ(handle.clip()->address(), kBuild);
    EXPECT_FLOAT_EQ(handle.clip()->length(), 1.5f);
    EXPECT_EQ(handle.error(), "");
}

TEST_F(AudioClipsTest, AnUnknownAddressFailsAsAValueAndCanStillBeReleased) {
    testing::LogRecorder log;
    AudioClipHandle handle = AudioClips::LoadAsync("Assets/08.Audio/SFX/SE_Nowhere.wav");
    engine().Tick();
    EXPECT_TRUE(handle.isDone());
    // Failure does not end the handle: it stays valid until released, and that release must not
    // log a warning.
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.status(), AudioLoadStatus::Failed);
    EXPECT_EQ(handle.clip(), nullptr);
    EXPECT_NE(handle.error().find("SE_Nowhere.wav"), std::string::npos);
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(log.count(LogType::Warning), 0);
}

TEST_F(AudioClipsTest, LoadsOfOneAddressShareOneClipUntilTheLastRelease) {
    testing::LogRecorder log;
    AudioClipHandle first = AudioClips::LoadAsync(kMusic);
    AudioClipHandle second = AudioClips::LoadAsync(kMusic);
    engine().Tick();
    ASSERT_NE(first.clip(), nullptr);
    EXPECT_EQ(first.clip(), second.clip());
    // The reference only observes the clip, which lets the test see when it is destroyed after the
    // handles have let go.
    const Ref<AudioClip> clip(first.clip());
    // A copy stands for the same load and is no further claim on the clip, so releasing first
    // makes the copy invalid as well.
    const AudioClipHandle copy = first;
    first.Release();
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.clip(), nullptr);
    // Two loads were made and one is released, so the clip still has one holder.
    EXPECT_TRUE(clip.IsAlive());
    second.Release();
    EXPECT_TRUE(clip.IsDestroyed());
    // Releasing a load a second time is harmless to the clip but logs one warning. The count of
    // exactly one also shows that the two proper releases logged nothing.
    first.Release();
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

TEST_F(AudioClipsTest, ALoadReleasedBeforeItFinishesNeverHoldsTheClip) {
    AudioClipHandle handle = AudioClips::LoadAsync(kBuild);
    handle.Release();
    // Two frames go past the point where the load would have finished, so a late arrival of the
    // clip would show up.
    engine().RunFrames(2);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.clip(), nullptr);
    // The task completes even for a released load, so a coroutine awaiting it is not left hanging.
    EXPECT_TRUE(handle.task().IsCompleted());
}

TEST_F(AudioClipsTest, ATaskAwaitingTheLoadResumesWithTheOutcome) {
    std::string heard;
    // The output goes in as a reference parameter, so the string must outlive the task; here both
    // are locals of the test and the string is declared first.
    auto player = [](std::string& out) -> Task<void> {
        const AudioClipHandle found = AudioClips::LoadAsync(kBuild);
        const AudioClipHandle missing = AudioClips::LoadAsync("Assets/08.Audio/BGM/Nothing.ogg");
        co_await found.task();
        co_await missing.task();
        out = found.clip()->name() + (missing.status() == AudioLoadStatus::Failed ? " and a failure" : "");
    };
    const Task<void> task = player(heard);
    // The coroutine has stopped at its first await, as no load can finish before a tick.
    EXPECT_EQ(heard, "");
    engine().Tick();
    EXPECT_TRUE(task.IsCompleted());
    // One tick is enough for both loads, since they were started together before the first await.
    EXPECT_EQ(heard, "SE_Build and a failure");
}

TEST_F(AudioClipsTest, AMissingManifestIsLoggedAndEveryLoadFails) {
    testing::LogRecorder log;
    // The manifest is removed after the fixture wrote it but before the first load. The assertion
    // makes sure the file was really there to delete.
    ASSERT_TRUE(Files::Delete(folder() / "assets" / "Audio" / "Clips.json"));
    const AudioClipHandle handle = AudioClips::LoadAsync(kBuild);
    engine().Tick();
    EXPECT_EQ(handle.status(), AudioLoadStatus::Failed);
    EXPECT_EQ(log.count(LogType::Error), 1);
}

}  // namespace
}  // namespace platform
