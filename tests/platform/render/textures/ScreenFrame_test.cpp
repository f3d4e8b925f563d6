/*
 * Checks what Texture2D::ReadPixels copies while no render texture is active: the frame comes from
 * the reader function installed in ScreenFrame, and without a reader the texture stays as it was.
 */
#include <gtest/gtest.h>

#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/ScreenFrame.h"
#include "platform/render/textures/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

class ScreenFrameTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The reader is static and would outlive its test, giving the headless test below a frame
        // to copy.
        ScreenFrame::SetReader(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(ScreenFrameTest, ReadingWithoutARenderTargetCopiesTheDrawnScreenWithItsBottomRowFirst) {
    // 2 x 2, top row red and green, bottom row blue and white.
    ScreenFrame::SetReader([] {
        return ScreenFrame::Pixels{
            2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    });
    Texture2D capture(2, 2, TextureFormat::RGB24, false);
    capture.ReadPixels(Rect(0.0f, 0.0f, 2.0f, 2.0f), 0, 0);
    // The reader lists the top row first, but y = 0 is the bottom row of a texture, so the pair
    // listed last, blue and white, lands at y = 0.
    EXPECT_EQ(capture.GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(capture.GetPixel(1, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(capture.GetPixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(capture.GetPixel(1, 1), Color(0, 1, 0, 1));
}

TEST_F(ScreenFrameTest, HeadlessReadingLeavesThePixelsAsTheyAre) {
    Texture2D capture(2, 1, TextureFormat::RGB24, false);
    capture.SetPixel(1, 0, Color(0.5f, 0.5f, 0.5f, 1));
    capture.ReadPixels(Rect(0.0f, 0.0f, 2.0f, 1.0f), 0, 0);
    EXPECT_EQ(capture.GetPixel(0, 0), Color());
    EXPECT_EQ(capture.GetPixel(1, 0), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace platform
