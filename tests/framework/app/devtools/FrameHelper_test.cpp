/*
 * Runs FrameHelper on an engine with a settable frame rate and checks its rate figures, the line
 * it hands to ScreenLogPrinter under "FPS" and its change listeners. The figures are static, so
 * SetUp restores them before each test, and Init then picks the averaging window.
 */
#include "framework/app/devtools/FrameHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Application.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class FrameHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FrameHelper::Visible = true;
        FrameHelper::ValidAvgFPS = false;
        FrameHelper::AvgFPS = 0.0f;
        FrameHelper::OldAvgFPS = 0.0f;
        // Starting at the largest float lets the first measured rate become the minimum.
        FrameHelper::MinFPS = std::numeric_limits<float>::max();
        FrameHelper::MaxFPS = 0.0f;
    }
    void TearDown() override {
        // A listener may refer to a local of the finished test, so none may remain.
        FrameHelper::RemoveallOnChangeFrameListeners();
        platform::Application::set_targetFrameRate(60);
        EngineFixture::TearDown();
    }
    static const std::string& Line() { return ScreenLogPrinter::Instance().GetPrinterHandler("FPS").Log(); }
};

TEST_F(FrameHelperTest, WithoutAnAverageTheLineShowsTheCurrentRate) {
    FrameHelper::Init(true, 0);
    engine().RunFrames(5);
    EXPECT_NEAR(FrameHelper::FPS, 60.0f, 0.01f);
    EXPECT_EQ(Line(), "MIN: 60,  MAX: 60,  FPS: 60");
    FrameHelper::Visible = false;
    engine().Tick();
    EXPECT_EQ(Line(), "");
}

// The first full window of the average restarts minimum and maximum; from then on a move of the average by
// a whole frame per second is heard.
TEST_F(FrameHelperTest, TheFirstFullWindowRestartsTheFiguresAndThenChangesAreHeard) {
    std::vector<float> heard;
    FrameHelper::AddOnChangeFrameListener([&heard](float fps) { heard.push_back(fps); });
    FrameHelper::Init(true, 30);
    platform::Application::set_targetFrameRate(20);
    // This is one frame short of the window of 30, so there is no valid average yet.
    engine().RunFrames(29);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS);
    EXPECT_NEAR(FrameHelper::MinFPS, 20.0f, 0.01f);
    engine().Tick();
    EXPECT_TRUE(FrameHelper::ValidAvgFPS);
    EXPECT_EQ(FrameHelper::MinFPS, 300.0f);
    EXPECT_TRUE(heard.empty());
    platform::Application::set_targetFrameRate(60);
    engine().RunFrames(3);
    ASSERT_FALSE(heard.empty());
    // With 27 frames at 20 and three at 60 the average is about 21.4 by frame time or 24 by rate,
    // above 21 either way.
    EXPECT_GT(heard.back(), 21.0f);
    EXPECT_NE(Line().find("AVG: "), std::string::npos);
}

}  // namespace
}  // namespace Orrivane::Util
