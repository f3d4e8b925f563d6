/*
 * Checks how panels anchor themselves to the screen's safe area, given as fractions of the screen.
 * Each test sets the area, creates fitters and runs a frame, since the anchors are written in the
 * engine's update. An inner fitter keeps its panel within the chosen edges, while an outer one
 * covers the band beyond them.
 */
#include "framework/ui/safearea/SafeAreaFitter.h"

#include <gtest/gtest.h>

#include "platform/core/loop/Screen.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Util {
namespace {

using platform::Vector2;
using Area = SafeAreaFitter::AreaType;

class SafeAreaFitterTest : public testing_support::UiKitFixture {
protected:
    void TearDown() override {
        // The screen is static state that outlives the fixture, and one test turns it to
        // landscape; the portrait size is put back for the tests that follow.
        platform::Screen::SetResolution(1080, 1920);
        UiKitFixture::TearDown();
    }
    SafeAreaFitter* MakeFitter(Area type, bool isOuter) {
        platform::GameObject& panel = Widget("Panel", canvas(), {0, 0}, {0, 0});
        auto* fitter = panel.AddComponent<SafeAreaFitter>();
        // Both settings are plain fields and must be in place before the first Tick, which does
        // the anchoring.
        fitter->type = type;
        fitter->isOuter = isOuter;
        return fitter;
    }
    static platform::RectTransform& Rect(SafeAreaFitter* fitter) {
        return *fitter->gameObject().GetComponent<platform::RectTransform>();
    }
    // A notch of 100 pixels at the top and a bar of 60 at the bottom.
    static void Notch() { platform::Screen::SetSafeArea(platform::Rect(0, 60, 1080, 1760)); }
};

TEST_F(SafeAreaFitterTest, AnInnerFitterFollowsItsEdgesOfTheSafeArea) {
    Notch();
    SafeAreaFitter* vertical = MakeFitter(Area::Vertical, false);
    SafeAreaFitter* top = MakeFitter(Area::Top, false);
    engine().Tick();
    EXPECT_EQ(Rect(vertical).anchorMin(), Vector2(0, 60.0f / 1920.0f));
    EXPECT_EQ(Rect(vertical).anchorMax(), Vector2(1, 1820.0f / 1920.0f));
    // A Top fitter moves its upper edge only; the bottom stays at 0 although there is a bar of 60
    // pixels below.
    EXPECT_EQ(Rect(top).anchorMin(), Vector2(0, 0));
    EXPECT_EQ(Rect(top).anchorMax(), Vector2(1, 1820.0f / 1920.0f));
}

TEST_F(SafeAreaFitterTest, AnOuterFitterCoversTheBandOutsideTheSafeArea) {
    Notch();
    SafeAreaFitter* top = MakeFitter(Area::Top, true);
    SafeAreaFitter* bottom = MakeFitter(Area::Bottom, true);
    SafeAreaFitter* both = MakeFitter(Area::Vertical, true);
    SafeAreaFitter* none = MakeFitter(Area::None, true);
    engine().Tick();
    // The notch band runs from pixel 1820, which is 60 + 1760, to the top at 1920.
    EXPECT_EQ(Rect(top).anchorMin(), Vector2(0, 1820.0f / 1920.0f));
    EXPECT_EQ(Rect(top).anchorMax(), Vector2(1, 1));
    EXPECT_EQ(Rect(bottom).anchorMin(), Vector2(0, 0));
    EXPECT_EQ(Rect(bottom).anchorMax(), Vector2(1, 60.0f / 1920.0f));
    // Two separate bands cannot be covered by one rectangle, so an outer Vertical fitter gets the
    // same anchors as an inner one.
    EXPECT_EQ(Rect(both).anchorMin(), Vector2(0, 60.0f / 1920.0f));
    EXPECT_EQ(Rect(both).anchorMax(), Vector2(1, 1820.0f / 1920.0f));
    // With no edge chosen the panel fills the whole screen.
    EXPECT_EQ(Rect(none).anchorMin(), Vector2(0, 0));
    EXPECT_EQ(Rect(none).anchorMax(), Vector2(1, 1));
}

TEST_F(SafeAreaFitterTest, OnlyAChangedSafeAreaReanchorsAndThenEveryFitter) {
    Notch();
    SafeAreaFitter* first = MakeFitter(Area::Vertical, false);
    SafeAreaFitter* second = MakeFitter(Area::Horizontal, false);
    engine().Tick();
    // Moved by hand: an unchanged safe area leaves them where they are.
    Rect(first).set_anchorMin({0.5f, 0.5f});
    Rect(second).set_anchorMin({0.5f, 0.5f});
    // Several frames pass with the same safe area; a fitter that wrote its anchors every frame
    // would undo the values set by hand.
    engine().RunFrames(3);
    EXPECT_EQ(Rect(first).anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Rect(second).anchorMin(), Vector2(0.5f, 0.5f));
    // Turned to landscape: notch on the left.
    platform::Screen::SetResolution(1920, 1080);
    // The area starts at 100 and is 1820 wide, so it reaches the right edge at 1920, and it takes
    // the full height. Hence only the left anchor of the Horizontal fitter is away from the edge.
    platform::Screen::SetSafeArea(platform::Rect(100, 0, 1820, 1080));
    engine().Tick();
    EXPECT_EQ(Rect(first).anchorMin(), Vector2(0, 0));
    EXPECT_EQ(Rect(second).anchorMin(), Vector2(100.0f / 1920.0f, 0));
    EXPECT_EQ(Rect(second).anchorMax(), Vector2(1, 1));
}

}  // namespace
}  // namespace Orrivane::UI::Util
