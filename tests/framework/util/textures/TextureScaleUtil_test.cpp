/*
 * Covers resizing a texture in place, by picking single pixels or by blending neighbours. Rows are
 * cut into half-open slices, one per thread, and the processor count decides whether the work is
 * threaded, which also decides whether begin and end messages are logged. Most checks use a
 * texture whose red channel holds each pixel's index, so a result can be read as a source
 * position. A rejected request must leave the texture untouched and log one message.
 */
#include "framework/util/textures/TextureScaleUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/SystemInfo.h"
#include "tests/support/CoreFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Color;
using platform::Texture2D;
using Slice = TextureScaleUtil::ThreadData;

class TextureScaleUtilTest : public platform::testing::CoreTest {
protected:
    void TearDown() override {
        // Tests here set different processor counts, and the setting is static, so it must not
        // carry over.
        platform::SystemInfo::set_processorCount(0);
        CoreTest::TearDown();
    }
    // A texture whose red channel counts the pixels in storage order, 0 to width x height - 1.
    static Texture2D Counting(int width, int height) {
        Texture2D texture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Red goes well past 1 and relies on the texture keeping plain floats. In a 4 x 4
                // texture, pixel (2, 2) holds 2 * 4 + 2 = 10.
                texture.SetPixel(x, y, Color(static_cast<float>(y * width + x), 0, 0, 1));
            }
        }
        return texture;
    }
    static std::vector<float> Reds(const Texture2D& texture) {
        std::vector<float> reds;
        // GetPixels walks row by row from y = 0, the order in which Counting numbers its pixels.
        for (const Color& color : texture.GetPixels()) {
            reds.push_back(color.r);
        }
        return reds;
    }
};

TEST_F(TextureScaleUtilTest, RowsAreSlicedOnePerProcessorTheLastTakingTheRest) {
    // 10 / 4 rounds down to 2 rows a slice; the last slice starts at 6 and runs to 10, so the two
    // left-over rows are not lost.
    EXPECT_EQ(TextureScaleUtil::Slices(10, 4), (std::vector<Slice>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
    // With fewer rows than processors the slice count drops to the row count. Dividing 3 by 8
    // would otherwise give slices of zero rows.
    EXPECT_EQ(TextureScaleUtil::Slices(3, 8), (std::vector<Slice>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(TextureScaleUtil::Slices(1, 8), (std::vector<Slice>{{0, 1}}));
    EXPECT_EQ(TextureScaleUtil::Slices(10, 1), (std::vector<Slice>{{0, 10}}));
}

TEST_F(TextureScaleUtilTest, PointSamplingPicksTheSourcePixelUnderEachTarget) {
    platform::SystemInfo::set_processorCount(4);
    Texture2D texture = Counting(4, 4);
    platform::testing::LogRecorder log;
    TextureScaleUtil::ChangeScale(&texture, 2, 2, false);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    // The step is 4 / 2 = 2 source pixels each way, so the picks are (0, 0), (2, 0), (0, 2) and
    // (2, 2), whose indices are 0, 2, 8 and 10.
    EXPECT_EQ(Reds(texture), (std::vector<float>{0, 2, 8, 10}));
    // These messages belong to the threaded path. ASSERT guards the indexing that follows.
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "Scaleing Process Begin.");
    EXPECT_EQ(log.messages()[1].text, "Scaleing Process End.");
}

TEST_F(TextureScaleUtilTest, ThreadedAndSingleResizesAgree) {
    Texture2D threaded = Counting(7, 5);
    Texture2D single = Counting(7, 5);
    // 13 rows do not divide by 3: Slices gives 4, 4 and 5, so the uneven last slice is part of the
    // comparison.
    platform::SystemInfo::set_processorCount(3);
    TextureScaleUtil::ChangeScale(&threaded, 11, 13, true);
    platform::SystemInfo::set_processorCount(1);
    // Created after the threaded resize so that its messages are not recorded; the empty log then
    // speaks for the single-threaded run.
    platform::testing::LogRecorder log;
    TextureScaleUtil::ChangeScale(&single, 11, 13, true);
    EXPECT_TRUE(log.messages().empty());
    // Exact equality is intended: a pixel's value must not depend on which slice computed it.
    EXPECT_EQ(Reds(threaded), Reds(single));
}

TEST_F(TextureScaleUtilTest, ABilinearResizeToTheSameSizeBlendsNeighbours) {
    platform::SystemInfo::set_processorCount(2);
    Texture2D texture = Counting(4, 1);
    TextureScaleUtil::ChangeScale(&texture, 4, 1, true);
    // The step is (4 - 1) / 4: 0, 0.75, 1.5 and 2.25 source columns.
    const std::vector<float> reds = Reds(texture);
    ASSERT_EQ(reds.size(), 4u);
    EXPECT_FLOAT_EQ(reds[0], 0.0f);
    EXPECT_FLOAT_EQ(reds[1], 0.75f);
    EXPECT_FLOAT_EQ(reds[2], 1.5f);
    // Column 2 weighs 0.75 and column 3 weighs 0.25: 1.5 + 0.75 = 2.25. The last target pixel
    // stops short of the last source pixel, so even an unchanged size alters the picture.
    EXPECT_FLOAT_EQ(reds[3], 2.25f);
}

// Blending wants a second row, and a source one pixel high has none, so the row index must be held
// inside the array. With one flat colour, a blend of real pixels gives that colour back, while a
// stray read would most likely differ.
TEST_F(TextureScaleUtilTest, AOnePixelHighSourceStaysWithinItsPixels) {
    Texture2D texture(3, 1);
    for (int x = 0; x < 3; ++x) {
        texture.SetPixel(x, 0, Color(1, 0.5f, 0.25f, 1));
    }
    platform::testing::LogRecorder log;
    TextureScaleUtil::ChangeScale(&texture, 6, 4, true);
    ASSERT_EQ(texture.GetPixels().size(), 24u);
    for (const Color& color : texture.GetPixels()) {
        EXPECT_EQ(color, Color(1, 0.5f, 0.25f, 1));
    }
    // The processor count is not set in this test, so begin and end messages may be present;
    // errors alone are counted.
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

TEST_F(TextureScaleUtilTest, BadRequestsAreLoggedAndChangeNothing) {
    // One texture serves all the cases, so damage done by one call would show in the next.
    Texture2D texture = Counting(2, 2);
    const struct {
        int width;
        int height;
        const char* log;
    } cases[] = {
        {0, 5, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
        {-3, 5, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
        {5, 0, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."},
        {5, -1, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."},
    };
    for (const auto& c : cases) {
        platform::testing::LogRecorder log;
        TextureScaleUtil::ChangeScale(&texture, c.width, c.height, true);
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_EQ(log.messages()[0].text, c.log);
        // Still the original width, so the refused call did not resize first and complain later.
        EXPECT_EQ(texture.width(), 2);
    }
    platform::testing::LogRecorder log;
    TextureScaleUtil::ChangeScale(nullptr, 2, 2, false);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
}

TEST_F(TextureScaleUtilTest, ColorLerpIsNotLimited) {
    // At 1.5 the result lies half a step beyond the second colour: 0 + (4 - 0) * 1.5 = 6 for
    // alpha. A clamped version would stop at (1, 2, 3, 4).
    EXPECT_EQ(TextureScaleUtil::ColorLerpUnclamped(Color(0, 0, 0, 0), Color(1, 2, 3, 4), 1.5f),
              Color(1.5f, 3, 4.5f, 6));
}

}  // namespace
}  // namespace Orrivane::Util
