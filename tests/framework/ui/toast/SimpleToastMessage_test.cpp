/*
 * Runs toast messages from static calls against settings and a template written as asset files.
 * The first Show that has text loads both and creates the view, so a test can remove or replace a
 * file beforehand. The toast then fades in while rising, holds, and leaves upward while fading
 * out, with its callback at the end. There is a single toast object: a new message takes it over
 * and drops the old callback.
 */
#include "framework/ui/toast/SimpleToastMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Paths.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::Util::STM {
namespace {

using platform::Vector2;

// The toast's template: a canvas, an alignment rectangle placed at (0, -600) and the toast with its
// background, label, canvas group and a straight movement curve.
constexpr const char* kViewTemplate =
    R"({"object": {"id": 1, "name": "SimpleToastMessageView", "components": [
    {"type": "platform.Canvas"},
    {"type": "Orrivane.Util.STM.SimpleToastMessageView", "fields": {"_rtfAlign": {"ref": 10}, "_itemView": {"ref": 20}}}],
    "children": [{"id": 10, "name": "Align", "position": [0, -600, 0], "components": [{"type": "platform.RectTransform"}],
        "children": [{"id": 20, "name": "Toast", "components": [
            {"type": "platform.RectTransform"}, {"type": "platform.CanvasGroup", "fields": {"alpha": 0}},
            {"type": "Orrivane.Util.STM.SimpleToastMessageItemView", "fields": {
                "_imageBg": {"ref": 30}, "_tmpMessage": {"ref": 40}, "_canvasGroup": {"ref": 20}, "_rtfSelf": {"ref": 20},
                "_curve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                    {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}}],
            "children": [
                {"id": 30, "name": "IMG_Bg", "components": [{"type": "platform.Image"}]},
                {"id": 40, "name": "TMP_Message", "components": [{"type": "platform.TextMeshProUGUI"}]}]}]}]}})";

class SimpleToastMessageTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        // All three files have to exist before the first Show, which is when they are read. The
        // settings refer to this sprite by its sheet and name, as "Kit/ToastBg".
        WriteAsset("Resources/Kit/sprites.json", R"({"sprites": [{"name": "ToastBg", "size": [64, 64]}]})");
        WriteAsset("Resources/SimpleToastMessageView.json", kViewTemplate);
        WriteSettings();
    }
    // Separate from SetUp() so that a test can put the settings back after removing them.
    void WriteSettings() {
        WriteAsset("Resources/Orrivane/SimpleToastMessageSettings.json",
                   R"({"type": "Orrivane.Util.STM.SimpleToastMessageSettings", "fields": {
                       "_bgSprite": "Kit/ToastBg", "_bgColor": [0.1, 0.1, 0.1, 0.6], "_posOffset": [0, 40],
                       "_fontAsset": "Fonts/Main SDF", "_fontMaterial": "Fonts/Main SDF Outline", "_sortingOrder": 25}})");
    }
    // Gives null until a Show has created the view. Text(), Alpha() and Position() do not check
    // for that, so they need a successful Show first.
    static SimpleToastMessageItemView* Toast() {
        return platform::Object::FindObjectOfType<SimpleToastMessageItemView>();
    }
    static std::string Text() { return Toast()->_tmpMessage->text(); }
    static float Alpha() { return Toast()->_canvasGroup->alpha(); }
    static Vector2 Position() { return Toast()->_rtfSelf->anchoredPosition(); }
};

TEST_F(SimpleToastMessageTest, AnEmptyMessageShowsNothingAndNeverCallsBack) {
    int calls = 0;
    SimpleToastMessage::Show("", [&calls] { ++calls; });
    // Longer than the 150 frames a toast lasts, so a late callback would be seen as well.
    engine().RunFrames(200);
    EXPECT_EQ(Toast(), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(SimpleToastMessageTest, AToastRisesHoldsAndLeavesThenCallsBackOnceAfterTwoAndAHalfSeconds) {
    int calls = 0;
    SimpleToastMessage::Show("Saved", [&calls] { ++calls; });
    EXPECT_EQ(Text(), "Saved");
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Position(), Vector2(0, 0));
    engine().RunFrames(6);
    // A tenth of a second gives 0.4, so the fade-in takes a quarter of a second. The curve is
    // straight, so the height has gone the same share of its way: 0.4 of 50 is 20.
    EXPECT_NEAR(Alpha(), 0.4f, 1e-4f);
    EXPECT_NEAR(Position().y, 20.0f, 1e-3f);
    // Now 1.1 seconds in, well inside the hold: fully opaque and resting at 50.
    engine().RunFrames(60);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Position(), Vector2(0, 50));
    // The 66 frames already run are added to those still needed. At 60 frames a second 2.5 seconds
    // are 150 frames, and three more are allowed as slack.
    const int frames = 66 + FramesUntil(calls, 1, 300);
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 153);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Position(), Vector2(0, 120));
    engine().RunFrames(200);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimpleToastMessageTest, ASecondMessageReplacesTheFirstAndOnlyItsCallbackRuns) {
    std::vector<std::string> done;
    SimpleToastMessage::Show("First", [&done] { done.push_back("First"); });
    // The first toast is cut off while it is still on screen, at one second of its two and a half.
    engine().RunFrames(60);
    int second = 0;
    SimpleToastMessage::Show("Second", [&done, &second] {
        done.push_back("Second");
        ++second;
    });
    EXPECT_EQ(Text(), "Second");
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Position(), Vector2(0, 0));
    const int frames = FramesUntil(second, 1, 300);
    // The second toast gets its whole time from its own start; if it inherited the first one's
    // clock it would end about 60 frames early.
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 153);
    engine().RunFrames(200);
    // The first callback is dropped for good, neither run at the moment of replacement nor later.
    EXPECT_EQ(done, std::vector<std::string>{"Second"});
}

TEST_F(SimpleToastMessageTest, ACallbackMayShowTheNextToast) {
    int second = 0;
    SimpleToastMessage::Show("First",
                             [&second] { SimpleToastMessage::Show("Second", [&second] { ++second; }); });
    const int frames = FramesUntil(second, 1, 300);
    // Two full toasts of 150 frames, one after the other.
    EXPECT_GE(frames, 300);
    EXPECT_EQ(Text(), "Second");
}

TEST_F(SimpleToastMessageTest, TheSettingsPlaceColourFontAndSortTheToast) {
    SimpleToastMessage::Show("Hello");
    const auto* view = platform::Object::FindObjectOfType<SimpleToastMessageView>();
    ASSERT_NE(view, nullptr);
    // The offset [0, 40] from the settings is added to the template's own place: -600 + 40 = -560.
    EXPECT_EQ(view->_rtfAlign->anchoredPosition(), Vector2(0, -560));
    EXPECT_EQ(view->gameObject().GetComponent<platform::Canvas>()->sortingOrder(), 25);
    EXPECT_EQ(Toast()->_imageBg->sprite()->path(), "Kit/ToastBg");
    EXPECT_EQ(Toast()->_imageBg->color(), platform::Color(0.1f, 0.1f, 0.1f, 0.6f));
    EXPECT_EQ(Toast()->_tmpMessage->font(), "Fonts/Main SDF");
    EXPECT_EQ(Toast()->_tmpMessage->fontSharedMaterial(), "Fonts/Main SDF Outline");
    // Changes the toast that already exists, with no new Show needed.
    SimpleToastMessage::SetFont("Fonts/Other SDF", "");
    EXPECT_EQ(Toast()->_tmpMessage->font(), "Fonts/Other SDF");
    EXPECT_EQ(Toast()->_tmpMessage->fontSharedMaterial(), "");
}

TEST_F(SimpleToastMessageTest, MissingSettingsAreLoggedAndLookedForAgain) {
    std::filesystem::remove(platform::Paths::assetsPath() /
                            "Resources/Orrivane/SimpleToastMessageSettings.json");
    // Recording starts before the call, because the error is logged inside Show.
    platform::testing::LogRecorder log;
    SimpleToastMessage::Show("Lost");
    EXPECT_EQ(Toast(), nullptr);
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    // The text says that the settings file could not be loaded.
    EXPECT_EQ(log.messages()[0].text, "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    WriteSettings();
    // The failed attempt is not remembered, so once the file is back the next Show loads it and
    // works.
    SimpleToastMessage::Show("Found");
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(Text(), "Found");
}

TEST_F(SimpleToastMessageTest, AMissingTemplateTurnsToastsOffForTheProcess) {
    std::filesystem::remove(platform::Paths::assetsPath() / "Resources/SimpleToastMessageView.json");
    platform::testing::LogRecorder log;
    int calls = 0;
    SimpleToastMessage::Show("Lost", [&calls] { ++calls; });
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    // The text says that the toast popup's prefab could not be loaded.
    EXPECT_EQ(log.messages()[0].text, "[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    // The template is back, yet the next Show must still do nothing. Unlike missing settings, this
    // failure is remembered.
    WriteAsset("Resources/SimpleToastMessageView.json", kViewTemplate);
    SimpleToastMessage::Show("Still lost", [&calls] { ++calls; });
    engine().RunFrames(200);
    EXPECT_EQ(Toast(), nullptr);
    EXPECT_EQ(calls, 0);
    // Still the one error from the first call: the second Show neither tries to load again nor
    // logs.
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Orrivane::Util::STM
