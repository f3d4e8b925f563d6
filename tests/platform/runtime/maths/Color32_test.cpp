/*
 * Checks Color32, a colour of four bytes, and its conversions from and to the float Color.
 * Converting from Color rounds to the nearest byte with ties to even, while Lerp cuts the fraction
 * off, so the two can differ by one for the same value.
 */
#include "platform/runtime/maths/Color32.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

TEST(Color32Test, FromColorClampsAndRoundsHalvesToEven) {
    struct Case {
        float channel;
        int expected;
    };
    // Each channel is clamped to 0..1 and scaled by 255. NaN needs its own row, since converting
    // NaN to an integer is undefined in C++; here it must give 0.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 128},         // 127.5 -> 128 (even)
        {0.5f / 255.0f, 0},  // 0.5 -> 0 (even)
        {1.5f / 255.0f, 2},  // 1.5 -> 2
        {2.5f / 255.0f, 2},  // 2.5 -> 2, not 3
        {3.5f / 255.0f, 4},
        {254.5f / 255.0f, 254},
        {0.2f, 51},
        {0.3f, 76},   // 0.3f * 255 is exactly 76.5 in float: to even, 76
        {0.7f, 178},  // 178.5 in float as well: to even, 178
        {-1.0f, 0},
        {2.0f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const Color32 c32(Color{c.channel, c.channel, c.channel, c.channel});
        EXPECT_EQ(c32.r, c.expected);
        EXPECT_EQ(c32.g, c.expected);
        EXPECT_EQ(c32.b, c.expected);
        EXPECT_EQ(c32.a, c.expected);
    }
}

TEST(Color32Test, EveryByteRoundTripsThroughColor) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Green runs against red and blue, so mixing it up with either would show.
        const Color32 original{byte, static_cast<std::uint8_t>(255 - value), byte, 255};
        const Color asColor = original;  // implicit, as the engine
        EXPECT_FLOAT_EQ(asColor.r, value / 255.0f);
        ASSERT_EQ(Color32(asColor), original) << value;
    }
}

TEST(Color32Test, ChannelsAreIndependent) {
    const Color32 c(Color{1.0f, 0.0f, 0.5f, 0.25f});
    // 0.25 * 255 = 63.75 rounds up to 64, and the way back gives 64 / 255, not 0.25.
    EXPECT_EQ(c, Color32(255, 0, 128, 64));
    EXPECT_TRUE(platform::mathtest::Near(Color(c), {1.0f, 0.0f, 128.0f / 255.0f, 64.0f / 255.0f}));
}

TEST(Color32Test, LerpTruncatesAndClamps) {
    const Color32 black{0, 0, 0, 255};
    const Color32 white{255, 255, 255, 255};
    EXPECT_EQ(Color32::Lerp(black, white, 0.5f), Color32(127, 127, 127, 255));  // 127.5 truncated
    EXPECT_EQ(Color32::Lerp(white, black, 0.5f), Color32(127, 127, 127, 255));  // 255 - 127.5 = 127.5
    EXPECT_EQ(Color32::Lerp(black, white, 2.0f), white);
    EXPECT_EQ(Color32::Lerp(black, white, -1.0f), black);
    // The channels come to 12.5, 25, 37.5 and 50 before the fractions are dropped.
    EXPECT_EQ(Color32::Lerp({10, 20, 30, 40}, {20, 40, 60, 80}, 0.25f), Color32(12, 25, 37, 50));
}

TEST(Color32Test, IndexingAndText) {
    Color32 c{1, 2, 3, 4};
    // Indices 0 to 3 stand for r, g, b and a and can be written through; 4 throws.
    c[3] = 200;
    EXPECT_EQ(c.a, 200);
    EXPECT_EQ(c[0], 1);
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_EQ(c.ToString(), "RGBA(1, 2, 3, 200)");
}

}  // namespace
}  // namespace platform
