/*
 * Checks the loading overlay through its static facade: a full-screen form that fades in and out
 * with callbacks, and a small form with a moving icon that appears at once. Each test writes the
 * settings asset it needs, and the facade builds its view from the template asset on the first
 * call. The full-screen form takes precedence over the small one. Fades and turns are checked by
 * running frames of a sixtieth of a second, so a quarter-second fade takes 15 of them.
 */
#include "framework/ui/loading/SimpleLoading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Paths.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::Util {
namespace {

// The overlay's template: a canvas with the full-screen form (dim layer and picture) and the small form
// (dim layer and icon), both hidden, as the shipped one lays them out.
constexpr const char* kViewTemplate = R"({"object": {"id": 1, "name": "SimpleLoadingView", "components": [
    {"id": 2, "type": "platform.Canvas", "fields": {"sortingOrder": 100}},
    {"id": 3, "type": "Orrivane.Util.SimpleLoadingView", "fields": {
        "_fullOfScreen": {"Self": {"ref": 10}, "CanvasGroup": {"ref": 10}, "Dimd": {"ref": 11}, "Thumbnail": {"ref": 12},
                          "ThumbnailRtf": {"ref": 12}},
        "_partsOfScreen": {"Self": {"ref": 20}, "CanvasGroup": {"ref": 20}, "Dimd": {"ref": 21},
                           "Thumbnail": {"ref": 22}, "ThumbnailRtf": {"ref": 22}}}}],
    "children": [
        {"id": 10, "name": "FullOfScreen", "active": false, "components": [{"type": "platform.CanvasGroup"}],
         "children": [
            {"id": 11, "name": "IMG_Dimd", "components": [{"type": "platform.Image", "fields": {"color": [0.2, 0.2, 0.2, 1]}}]},
            {"id": 12, "name": "IMG_Thumbnail", "components": [{"type": "platform.RectTransform"}, {"type": "platform.Image"}]}]},
        {"id": 20, "name": "PartsOfScreen", "active": false, "components": [{"type": "platform.CanvasGroup"}],
         "children": [
            {"id": 21, "name": "IMG_Dimd", "components": [{"type": "platform.Image", "fields": {"color": [0.3, 0.3, 0.3, 1]}}]},
            {"id": 22, "name": "IMG_LoadingIcon", "components": [{"type": "platform.RectTransform"},
                {"type": "platform.Image", "fields": {"sprite": "Kit/Spinner"}}]}]}]}})";

class SimpleLoadingTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        WriteAsset("Resources/Kit/sprites.json",
                   R"({"sprites": [{"name": "Spinner", "size": [64, 64]}, {"name": "Icon", "size": [64, 64]},
                                   {"name": "Logo", "size": [256, 256]}]})");
        // The template is written for each test, because some of them delete or replace it.
        WriteAsset("Resources/SimpleLoadingView.json", kViewTemplate);
    }
    // Writes the settings asset with the groups' fields.
    void WriteSettings(const std::string& fullOfScreen, const std::string& partsOfScreen) {
        // The arguments are bare lists of JSON fields that go between a group's braces. An empty
        // string gives a group without fields, which leaves its defaults in force.
        WriteAsset("Resources/Orrivane/SimpleLoadingSettings.json",
                   R"({"type": "Orrivane.Util.SimpleLoadingSettings", "fields": {"_fullOfScreen": {)" +
                       fullOfScreen + R"(}, "_partsOfScreen": {)" + partsOfScreen + "}}}");
    }
    // The overlay's view, made by the facade's first call.
    static SimpleLoadingView& View() { return *platform::Object::FindObjectOfType<SimpleLoadingView>(); }
    // View() dereferences what it finds, so a facade call must have built the view before this or
    // any helper below is used. The path runs from the view's root, with slashes between child
    // names.
    static platform::GameObject& Part(const std::string& path) {
        return View().transform().Find(path)->gameObject();
    }
    static float FullAlpha() { return View()._fullOfScreen.CanvasGroup->alpha(); }
    static bool FullShows() { return Part("FullOfScreen").activeInHierarchy(); }
    static bool IconShows() { return Part("PartsOfScreen/IMG_LoadingIcon").activeInHierarchy(); }
    static float IconZ() {
        return Part("PartsOfScreen/IMG_LoadingIcon").transform().localRotation().eulerAngles().z;
    }
};

TEST_F(SimpleLoadingTest, TheSettingsColourTheFormsAndGiveTheIconAndPicture) {
    WriteSettings(R"("DimdColor": [0, 0, 0, 0.8], "Thumbnail": "Kit/Logo")",
                  R"("DimdColor": [0, 0, 0, 0.3], "LoadingIcon": "Kit/Icon")");
    // Init builds the view without showing it, so the settings can be checked while both forms are
    // hidden and the full form's alpha is 0.
    SimpleLoading::Init();
    SimpleLoadingView& view = View();
    EXPECT_EQ(view._fullOfScreen.Dimd->color(), platform::Color(0, 0, 0, 0.8f));
    EXPECT_EQ(view._fullOfScreen.Thumbnail->sprite()->path(), "Kit/Logo");
    EXPECT_TRUE(view._fullOfScreen.Thumbnail->gameObject().activeSelf());
    EXPECT_EQ(view._partsOfScreen.Dimd->color(), platform::Color(0, 0, 0, 0.3f));
    EXPECT_EQ(view._partsOfScreen.Thumbnail->sprite()->path(), "Kit/Icon");
    EXPECT_FALSE(FullShows());
    EXPECT_FALSE(Part("PartsOfScreen").activeSelf());
    EXPECT_EQ(FullAlpha(), 0.0f);
}

TEST_F(SimpleLoadingTest, WithoutAPictureTheFullScreenHidesItsThumbnail) {
    WriteSettings(R"("Thumbnail": null)", "");
    SimpleLoading::Init();
    // A null picture switches the thumbnail object off instead of showing an empty image. The
    // small form was given no icon, so it keeps the template's Spinner.
    EXPECT_FALSE(View()._fullOfScreen.Thumbnail->gameObject().activeSelf());
    EXPECT_EQ(View()._partsOfScreen.Thumbnail->sprite()->path(), "Kit/Spinner");
}

TEST_F(SimpleLoadingTest, TheSmallFormShowsAtOnceAndIsNotCounted) {
    WriteSettings("", "");
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_TRUE(IconShows());
    // Shows are not counted: after two of them, a single hide is enough to take the form down.
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(IconShows());
}

TEST_F(SimpleLoadingTest, TheIconMovesByItsStyleAndSpeedAndItsAngleStaysWithinOneTurn) {
    struct Case {
        const char* parts;
        float angleAfterHalfASecond;
    };
    // Speed 1 is one turn a second, so 30 frames give -180 degrees and speed 0.5 gives -90. Speed
    // 3 gives -540, which wraps by a full turn to -180. With style 1 the angle stays at 0.
    for (const Case& c : {Case{R"("DirectingSpeed": 1)", -180.0f}, Case{R"("DirectingSpeed": 0.5)", -90.0f},
                          Case{R"("DirectingSpeed": 3)", -180.0f}, Case{R"("DirectingStyle": 1)", 0.0f}}) {
        EXPECT_EQ(RunInChild([&] {
                      WriteSettings("", c.parts);
                      SimpleLoading::ShowPartsOfScreen();
                      engine().RunFrames(30);
                      const float angle = View().IconAngle();
                      // The angle runs down from 0 and wraps before it reaches -360, so it doesn't
                      // grow without limit while the overlay stays up.
                      const bool inTurn = angle > -360.0f && angle <= 0.0f;
                      return inTurn && std::abs(angle - c.angleAfterHalfASecond) < 0.5f ? 0 : 1;
                  }),
                  0)
            << c.parts;
    }
}

TEST_F(SimpleLoadingTest, TheIconTurnsClockwiseAndStartsUprightOnEveryShow) {
    WriteSettings("", "");
    SimpleLoading::ShowPartsOfScreen();
    engine().RunFrames(15);
    // Fifteen frames of 6 degrees make -90, which Euler angles report as 270.
    EXPECT_NEAR(IconZ(), 270.0f, 0.5f);
    SimpleLoading::HidePartsOfScreen();
    // From upright again; the turn's first step runs inside the call, with this frame's time.
    SimpleLoading::ShowPartsOfScreen();
    // One frame's step is 360 / 60 = 6 degrees. Had the angle carried on from the previous show,
    // it would be about -96 here.
    EXPECT_NEAR(View().IconAngle(), -6.0f, 1e-3f);
    EXPECT_NEAR(IconZ(), 354.0f, 1e-2f);
}

TEST_F(SimpleLoadingTest, AFullScreenShowHidesTheSmallFormAndFadesIn) {
    WriteSettings(R"("Duration_show": 0.25)", "");
    SimpleLoading::ShowPartsOfScreen();
    int shown = 0;
    SimpleLoading::ShowFullOfScreen([&shown] { ++shown; });
    // The small form is gone as soon as the call returns, and the full form is already active,
    // though still transparent.
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    EXPECT_FALSE(IconShows());
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(FullShows());
    EXPECT_EQ(FullAlpha(), 0.0f);
    engine().RunFrames(6);
    // Six of 15 frames give 6 / 15 = 0.4. The remaining 9 frames bring the callback, with one more
    // allowed for rounding in the summed times.
    EXPECT_NEAR(FullAlpha(), 0.4f, 1e-4f);
    const int frames = FramesUntil(shown, 1, 60);
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 10);
    EXPECT_EQ(FullAlpha(), 1.0f);
}

TEST_F(SimpleLoadingTest, AShowDuringTheFadeOutEndsItAndFadesInFromWhereItWas) {
    WriteSettings("", "");
    SimpleLoading::ShowFullOfScreen();
    // Twenty frames outlast the 15-frame fade, so the hide below starts from full alpha.
    engine().RunFrames(20);
    int hidden = 0;
    int shown = 0;
    SimpleLoading::HideFullOfScreen([&hidden] { ++hidden; });
    engine().RunFrames(6);
    const float midway = FullAlpha();
    // Six frames of the fade-out take 6 / 15 off the alpha, leaving 0.6.
    ASSERT_NEAR(midway, 0.6f, 1e-4f);
    SimpleLoading::ShowFullOfScreen([&shown] { ++shown; });
    // The interrupted hide still gets its callback, at once and inside the new show call, so a
    // caller waiting on it isn't left hanging. The later check that the count is still 1 rules out
    // a second call.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(FullAlpha(), midway);
    engine().Tick();
    // The new fade spreads the remaining distance over its full duration: from 0.6, each frame
    // adds 0.4 / 15, about 0.027. It doesn't keep the speed of a fade from 0, which would add 1 /
    // 15.
    EXPECT_NEAR(FullAlpha(), midway + (1.0f - midway) / 15.0f, 1e-4f);
    EXPECT_GT(FramesUntil(shown, 1, 60), 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(FullShows());
}

TEST_F(SimpleLoadingTest, AHideWithNothingVisibleCallsBackAtOnce) {
    WriteSettings("", "");
    int hidden = 0;
    SimpleLoading::HideFullOfScreen([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    SimpleLoading::ShowFullOfScreen();
    // The form is already up, so this show calls back at once, although no frame has run and the
    // first fade-in is unfinished.
    SimpleLoading::ShowFullOfScreen([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 2);
    SimpleLoading::HideFullOfScreen();
    engine().RunFrames(20);
    EXPECT_FALSE(FullShows());
    EXPECT_EQ(FullAlpha(), 0.0f);
}

TEST_F(SimpleLoadingTest, TheSmallFormNeitherShowsNorHidesWhileTheFullScreenIsUp) {
    WriteSettings("", "");
    SimpleLoading::ShowFullOfScreen();
    engine().RunFrames(20);
    // While the full form is up, a call to show the small one is dropped. Hiding the small form
    // must leave the full one untouched.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(FullShows());
    EXPECT_EQ(FullAlpha(), 1.0f);
}

TEST_F(SimpleLoadingTest, AZeroFadeEndsInsideTheCall) {
    WriteSettings(R"("Duration_show": 0, "Duration_hide": 0)", "");
    int calls = 0;
    SimpleLoading::ShowFullOfScreen([&calls] { ++calls; });
    // No frame runs in this test, so the callback and the final alpha have to be in place when the
    // call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FullAlpha(), 1.0f);
    SimpleLoading::HideFullOfScreen([&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(FullShows());
}

// Without the settings asset the overlay runs on empty settings: quarter-second fades, the template's own
// colours and sprites, an icon that stays still.
TEST_F(SimpleLoadingTest, MissingSettingsMeanEmptySettings) {
    EXPECT_EQ(RunInChild([&] {
                  platform::testing::LogRecorder log;
                  int shown = 0;
                  SimpleLoading::ShowPartsOfScreen();
                  engine().RunFrames(10);
                  // Without the asset the icon's speed is zero, unlike an asset with empty groups,
                  // which turns it once a second.
                  const bool still = View().IconAngle() == 0.0f && SimpleLoading::IsVisiblePartsOfScreen();
                  const bool ownLook =
                      View()._partsOfScreen.Dimd->color() == platform::Color(0.3f, 0.3f, 0.3f, 1) &&
                      View()._partsOfScreen.Thumbnail->sprite()->path() == "Kit/Spinner";
                  SimpleLoading::ShowFullOfScreen([&shown] { ++shown; });
                  const int frames = FramesUntil(shown, 1, 60);
                  // The empty log shows that a missing settings asset is accepted silently,
                  // whereas a missing template is logged as an error.
                  return still && ownLook && frames >= 15 && frames <= 16 && log.messages().empty() ? 0 : 1;
              }),
              0);
}

TEST_F(SimpleLoadingTest, WithoutATemplateEveryCallAnswersAtOnceAndLooksForItAgain) {
    WriteSettings("", "");
    const std::filesystem::path file = platform::Paths::assetsPath() / "Resources/SimpleLoadingView.json";
    std::filesystem::remove(file);
    platform::testing::LogRecorder log;
    int calls = 0;
    // With no view to fade, both calls still run their callbacks, so code that waits for the
    // overlay can go on.
    SimpleLoading::ShowFullOfScreen([&calls] { ++calls; });
    SimpleLoading::HideFullOfScreen([&calls] { ++calls; });
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    // Two full-screen calls and one small-form call log one error each. The visibility queries in
    // between answer false and add none.
    EXPECT_EQ(log.count(platform::LogType::Error), 3);
    EXPECT_EQ(log.messages().back().text, "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    WriteAsset("Resources/SimpleLoadingView.json", kViewTemplate);
    // The failure isn't remembered: once the template is back, the next call loads it and the form
    // shows.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(SimpleLoadingTest, ATemplateWithoutTheViewLeavesNoCopyBehind) {
    WriteSettings("", "");
    // This template loads, but its object lacks the view component, so the failure comes only
    // after a copy has been made.
    WriteAsset("Resources/SimpleLoadingView.json", R"({"object": {"name": "NoView"}})");
    platform::testing::LogRecorder log;
    int calls = 0;
    SimpleLoading::ShowFullOfScreen([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.messages().back().text, "[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    // A frame runs before the search, and by then the rejected copy must be gone. Left in place,
    // each further call could add another.
    engine().Tick();
    EXPECT_EQ(platform::GameObject::Find("NoView(Clone)"), nullptr);
}

TEST_F(SimpleLoadingTest, TheViewOutlivesSceneLoads) {
    WriteSettings("", "");
    WriteAsset("Scenes/Next.json", R"({"name": "Next", "objects": [{"name": "Ground"}]})");
    SimpleLoading::ShowPartsOfScreen();
    // The new scene holds just "Ground", so a view tied to the old scene would be lost here. The
    // hide afterwards shows that the facade still reaches the same working view.
    ASSERT_TRUE(engine().scenes().LoadNow("Next"));
    engine().Tick();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(IconShows());
}

}  // namespace
}  // namespace Orrivane::Util
