/*
 * Exercises the fades and scalings that show and hide a popup. The fixture gives one director a
 * target of each kind, and the tests call Show or Hide, run frames and compare alpha, scale and
 * the number of callbacks. A directing writes its start values inside the call, moves on with the
 * frames and calls back at its end, unless it is set to end at once, when all of that happens
 * inside the call. A request for the state the director is already in or heading for does nothing.
 */
#include "framework/ui/popup/ShowHideDirector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Popup {
namespace {

using platform::Vector3;

// A popup whose director drives a canvas group, an image, a raw image and the popup's frame, shown at
// full alpha and scale as a template would leave it.
class ShowHideDirectorTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        platform::GameObject& popup = Widget("Popup", canvas(), {0, 0}, {800, 800});
        group = popup.AddComponent<platform::CanvasGroup>();
        platform::GameObject& frame = Widget("Frame", popup, {0, 0}, {800, 800});
        image = frame.AddComponent<platform::Image>();
        rawImage = Widget("Picture", frame, {0, 0}, {200, 200}).AddComponent<platform::RawImage>();
        director = popup.AddComponent<ShowHideDirector>();
        // The director is given its targets before the first Show or Hide. The canvas group sits
        // on the popup and the scale is put on the frame below it, so the two can be read
        // separately.
        director->_canvasGroupList = {group};
        director->_imageList = {image};
        director->_rawImageList = {rawImage};
        director->_transforms = {&frame.transform()};
        frameTransform = &frame.transform();
    }
    // Counts the calls of a callback.
    ShowHideDirector::DoneCallback Counter(int& calls) {
        // Holds a reference to the test's local count, so that variable must outlive every frame
        // in which the directing may still end.
        return [&calls] { ++calls; };
    }
    float Alpha() const { return group->alpha(); }
    Vector3 Scale() const { return frameTransform->localScale(); }
    // Whether every alpha target shows `alpha`.
    bool AllAlphas(float alpha) const {
        // Exact comparison is meant: the tests use it only at the start and end of a directing,
        // where the values must be precisely 0 or 1. Between them Alpha() is compared with a
        // tolerance.
        return group->alpha() == alpha && image->color().a == alpha && rawImage->color().a == alpha;
    }

    platform::CanvasGroup* group = nullptr;
    platform::Image* image = nullptr;
    platform::RawImage* rawImage = nullptr;
    platform::Transform* frameTransform = nullptr;
    ShowHideDirector* director = nullptr;
};

TEST_F(ShowHideDirectorTest, TheFirstShowRunsEvenOnAPopupThatLooksShown) {
    int shown = 0;
    director->Show(Counter(shown));
    // The state changes inside the call, before any frame has run, and the targets already stand
    // at the start of the show.
    EXPECT_TRUE(director->IsShown());
    EXPECT_TRUE(AllAlphas(0.0f));
    EXPECT_EQ(Scale(), Vector3::zero());
    ASSERT_TRUE(engine().RunUntil(30, [&] { return shown == 1; })) << "waited for the show's callback";
    EXPECT_TRUE(AllAlphas(1.0f));
    EXPECT_EQ(Scale(), Vector3::one());
    int again = 0;
    // The popup is now really shown, so this request is dropped together with its callback; nobody
    // should wait for a callback from a repeated Show.
    director->Show(Counter(again));
    engine().RunFrames(30);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(ShowHideDirectorTest, AHideOnAHidingOrHiddenPopupReturnsAndNeverCallsBack) {
    int first = 0;
    int duringHide = 0;
    int afterHide = 0;
    director->Hide(Counter(first));
    engine().RunFrames(3);
    // The running hide goes on with its own callback; the second one is neither queued nor put in
    // its place.
    director->Hide(Counter(duringHide));
    ASSERT_TRUE(engine().RunUntil(30, [&] { return first == 1; })) << "waited for the first hide's callback";
    EXPECT_TRUE(AllAlphas(0.0f));
    EXPECT_EQ(Scale(), Vector3::zero());
    director->Hide(Counter(afterHide));
    engine().RunFrames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(duringHide, 0);
    EXPECT_EQ(afterHide, 0);
}

TEST_F(ShowHideDirectorTest, AShowDuringAHideEndsTheHideAndShowsFromNothing) {
    int hidden = 0;
    int shown = 0;
    director->Hide(Counter(hidden));
    engine().RunFrames(6);
    // Makes sure the hide is partway, so that the zeros checked after Show are a restart and not
    // where the hide had got to.
    ASSERT_GT(Alpha(), 0.0f);
    ASSERT_LT(Alpha(), 1.0f);
    director->Show(Counter(shown));
    // The interrupted hide still calls back, inside the call to Show. The same check at the end of
    // the test shows that it does so only once.
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(AllAlphas(0.0f));
    EXPECT_EQ(Scale(), Vector3::zero());
    ASSERT_TRUE(engine().RunUntil(30, [&] { return shown == 1; })) << "waited for the show's callback";
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(AllAlphas(1.0f));
}

TEST_F(ShowHideDirectorTest, ADirectingThatEndsAtOnceWritesTheEndValuesInsideTheCall) {
    struct Case {
        bool isImmediately;
        float duration;
    };
    // The immediate flag, a zero duration and a negative one must all act alike. Each round ends
    // hidden, so the Show of the next round is not dropped as a repeat.
    for (const Case& c : {Case{true, 0.25f}, Case{false, 0.0f}, Case{false, -1.0f}}) {
        director->SetDuration(c.duration);
        int shown = 0;
        director->Show(Counter(shown), c.isImmediately);
        EXPECT_EQ(shown, 1) << c.duration;
        EXPECT_TRUE(AllAlphas(1.0f)) << c.duration;
        EXPECT_EQ(Scale(), Vector3::one()) << c.duration;
        int hidden = 0;
        director->Hide(Counter(hidden), c.isImmediately);
        EXPECT_EQ(hidden, 1) << c.duration;
        EXPECT_TRUE(AllAlphas(0.0f)) << c.duration;
        EXPECT_EQ(Scale(), Vector3::zero()) << c.duration;
    }
}

TEST_F(ShowHideDirectorTest, ACallbackThatAsksForTheOtherStateStartsAFreshDirecting) {
    int hidden = 0;
    // The callback runs while Show is still on the stack. The director must have finished its own
    // bookkeeping by then, or returning from the callback would overwrite the hide that was just
    // started.
    director->Show([&] { director->Hide(Counter(hidden)); }, true);
    EXPECT_FALSE(director->IsShown());
    ASSERT_TRUE(engine().RunUntil(30, [&] { return hidden == 1; })) << "waited for the hide's callback";
    EXPECT_TRUE(AllAlphas(0.0f));
}

TEST_F(ShowHideDirectorTest, AShowCurveThatOvershootsNeverScalesAboveOne) {
    // Peaks at 1.4 halfway. The scale has to be cut off at 1 on the way, while the run still ends
    // at 1.
    director->_curveForShow = platform::AnimationCurve(
        {platform::Keyframe(0.0f, 0.0f), platform::Keyframe(0.5f, 1.4f), platform::Keyframe(1.0f, 1.0f)});
    int shown = 0;
    director->Show(Counter(shown));
    float largest = 0.0f;
    // The frame limit ends the loop even if the callback never comes; the check on `shown` then
    // fails instead of the test hanging.
    for (int frame = 0; shown == 0 && frame < 60; ++frame) {
        engine().Tick();
        largest = std::max(largest, Scale().x);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(largest, 1.0f);
}

TEST_F(ShowHideDirectorTest, AlphaRunsStraightWhileTheScaleFollowsTheEaseOut) {
    director->Show();
    engine().RunFrames(7);
    const float ratio = Alpha();
    // Seven frames of the fifteen that a default show takes: 7/15 is about 0.467.
    EXPECT_NEAR(ratio, 7.0f / 15.0f, 1e-4f);
    // The ease-out 2r - r² gives about 0.716 at that ratio, well ahead of the alpha, while the
    // hide curve checked next is r², about 0.218.
    EXPECT_NEAR(Scale().x, 2.0f * ratio - ratio * ratio, 1e-4f);
    EXPECT_NEAR(ShowHideDirector::DefaultHideCurve().Evaluate(ratio), ratio * ratio, 1e-5f);
}

// A popup template gives its own targets, duration and curves; its copy keeps them.
TEST_F(ShowHideDirectorTest, ATemplateSetsTargetsDurationAndCurves) {
    // The numbers in "ref" are the ids given in this same text: 2 is the canvas group and 1 the
    // object itself. The curve is flat at 1, so this popup fades without scaling.
    WriteAsset("Resources/Popups/Sample.json", R"({"object": {"id": 1, "name": "Sample", "components": [
        {"id": 2, "type": "platform.CanvasGroup"},
        {"id": 3, "type": "Orrivane.UI.Popup.ShowHideDirector", "fields": {
            "_canvasGroupList": [{"ref": 2}], "_transforms": [{"ref": 1}], "_duration": 0.5,
            "_curveForShow": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}}}]}})");
    platform::GameObject* copy = Place("Popups/Sample");
    ASSERT_NE(copy, nullptr);
    auto* sample = copy->GetComponent<ShowHideDirector>();
    auto* sampleGroup = copy->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(sample, nullptr);
    int shown = 0;
    sample->Show(Counter(shown));
    engine().RunFrames(15);
    EXPECT_EQ(copy->transform().localScale(), Vector3::one());
    // Fifteen frames are a quarter of a second, half of the template's 0.5. With the default
    // duration the show would already be over and `shown` would be 1.
    EXPECT_NEAR(sampleGroup->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(engine().RunUntil(30, [&] { return shown == 1; })) << "waited for the show's callback";
}

}  // namespace
}  // namespace Orrivane::UI::Popup
