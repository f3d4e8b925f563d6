/*
 * Steps a ClipPlayback by hand, without an engine, and checks which events each step returns and
 * where the clip stands afterwards. Start sets the clip and position, and Advance then moves time
 * on and hands back the events it passed. The clips here are one second long, so seconds and
 * normalised time are the same numbers.
 */
#include "platform/render/animation/ClipPlayback.h"

#include <gtest/gtest.h>

#include "platform/render/animation/AnimationClip.h"

namespace {

using platform::AnimationClip;
using platform::ClipPlayback;

// Places one event on the clip's very start and one in its middle, to test both the edge of a step
// and its inside.
AnimationClip Clip(bool loop) {
    return AnimationClip::Read(
        {{"name", "Swing"},
         {"length", 1.0},
         {"loop", loop},
         {"events", {{{"time", 0.0}, {"function", "Start"}}, {{"time", 0.5}, {"function", "Half"}}}}},
        "test");
}

// Copies the names out of the event pointers, so that a step's result can be compared by value and
// in order.
std::vector<std::string> Names(const std::vector<const platform::AnimationEvent*>& events) {
    std::vector<std::string> names;
    for (const auto* event : events) {
        names.push_back(event->functionName);
    }
    return names;
}

// The steps end at 0.25, 0.45 and 0.5. An event exactly at a step's end belongs to that step, and
// the one at 0 still counts for the first step.
TEST(ClipPlaybackTest, AnEventAtTheStartFiresOnTheFirstStepOnly) {
    const AnimationClip clip = Clip(false);
    ClipPlayback playback;
    playback.Start(&clip, 0.0);
    EXPECT_EQ(Names(playback.Advance(0.25)), std::vector<std::string>{"Start"});
    EXPECT_TRUE(playback.Advance(0.2).empty());
    EXPECT_EQ(Names(playback.Advance(0.05)), std::vector<std::string>{"Half"});
}

// From 0.75 the first step ends at 1.75 and passes 1.0 and 1.5; the second ends at 3.75 and passes
// 2.0, 2.5, 3.0 and 3.5. normalizedTime keeps the whole loops, sampleTime drops them.
TEST(ClipPlaybackTest, ALoopingClipSendsItsEventsOncePerLoopEvenInOneLongStep) {
    const AnimationClip clip = Clip(true);
    ClipPlayback playback;
    playback.Start(&clip, 0.75);
    EXPECT_EQ(Names(playback.Advance(1.0)), (std::vector<std::string>{"Start", "Half"}));
    EXPECT_EQ(Names(playback.Advance(2.0)), (std::vector<std::string>{"Start", "Half", "Start", "Half"}));
    EXPECT_NEAR(playback.normalizedTime(), 3.75, 1e-9);
    EXPECT_NEAR(playback.sampleTime(), 0.75f, 1e-6f);
}

// The sample position stops at the clip's length, while normalizedTime runs on from 3 to 4.
TEST(ClipPlaybackTest, AClipThatDoesNotLoopHoldsItsEndAndSendsNothingMore) {
    const AnimationClip clip = Clip(false);
    ClipPlayback playback;
    playback.Start(&clip, 0.0);
    playback.Advance(3.0);
    EXPECT_TRUE(playback.finished());
    EXPECT_FLOAT_EQ(playback.sampleTime(), 1.0f);
    EXPECT_TRUE(playback.Advance(1.0).empty());
    EXPECT_NEAR(playback.normalizedTime(), 4.0, 1e-9);
}

// A null clip is valid: it counts as one second long and has no events.
TEST(ClipPlaybackTest, WithoutAClipItRunsAsAnEmptySecond) {
    ClipPlayback playback;
    playback.Start(nullptr, 0.5);
    EXPECT_TRUE(playback.Advance(0.25).empty());
    EXPECT_NEAR(playback.normalizedTime(), 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(playback.length(), 1.0);
}

}  // namespace
