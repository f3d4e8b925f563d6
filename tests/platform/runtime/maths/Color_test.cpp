/*
 * Checks the float colour type: conversion to and from hue, saturation and value, interpolation,
 * arithmetic, comparison and text. Hue is a fraction of a full circle, so 0 and 1 are both red.
 * Channels may go above 1 or below 0 unless an operation clamps them, and the operators treat
 * alpha like the other channels.
 */
#include "platform/runtime/maths/Color.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Near;
using platform::mathtest::Show;

TEST(ColorTest, RgbToHsvFollowsTheHueCircle) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For (0.2, 0.4, 0.8) the value is 0.8 and the range 0.6, so the saturation is 0.6 / 0.8 =
    // 0.75. Blue is largest, so the hue is (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111. Greys have no
    // range, and their hue is 0.
    const Case cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {{1.0f, 1.0f, 0.0f}, 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::cyan(), 0.5f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
        {Color::white(), 0.0f, 0.0f, 1.0f},
        {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f},
        {{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},  // negative hue wraps to below 1
        {{0.2f, 0.4f, 0.8f}, 0.6111111f, 0.75f, 0.8f},
        {{2.0f, 1.0f, 1.0f}, 0.0f, 0.5f, 2.0f},  // HDR value above 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.rgb));
        // -1 is not a valid result for any of the three, so an output left unwritten fails the
        // checks.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
}

TEST(ColorTest, HsvToRgbInvertsRgbToHsv) {
    // The fixed seed gives the same colours on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    for (int i = 0; i < 1000; ++i) {
        const Color c{channel(rng), channel(rng), channel(rng), 1.0f};
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // The hue stays below 1, because 1 would be a second name for red.
        ASSERT_TRUE(h >= 0.0f && h < 1.0f) << h;
        ASSERT_TRUE(Near(Color::HSVToRGB(h, s, v), c, 1e-5f)) << "via " << h << ", " << s << ", " << v;
    }
}

TEST(ColorTest, HsvToRgbWrapsHueAndClampsWithoutHdr) {
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red()));
    // A hue of 4/3 wraps to 1/3, which is green.
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f / 3.0f + 1.0f, 1.0f, 1.0f), Color::green()));
    // Without saturation the hue has no effect and the value fills all three channels.
    EXPECT_TRUE(Near(Color::HSVToRGB(0.5f, 0.0f, 0.3f), {0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 0.5f, 2.0f, true), {2.0f, 1.0f, 1.0f, 1.0f}));
    // The clamp applies to the finished channels: (2, 1, 1) becomes white. Clamping the value
    // first would give (1, 0.5, 0.5) instead.
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false), {1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Color::HSVToRGB(0.7f, 0.2f, 0.9f).a, 1.0f);
}

TEST(ColorTest, LerpClampsAndOperatorsWorkPerChannel) {
    const Color a{0.0f, 0.5f, 1.0f, 0.0f};
    const Color b{1.0f, 0.5f, 0.0f, 1.0f};
    EXPECT_TRUE(Near(Color::Lerp(a, b, 0.25f), {0.25f, 0.5f, 0.75f, 0.25f}));
    EXPECT_TRUE(Near(Color::Lerp(a, b, 3.0f), b));
    // At 2 the result runs past b by the full difference, so blue becomes 1 - 2 = -1.
    EXPECT_TRUE(Near(Color::LerpUnclamped(a, b, 2.0f), {2.0f, 0.5f, -1.0f, 2.0f}));
    EXPECT_TRUE(Near(Color::white() * Color{0.5f, 0.25f, 1.0f, 0.5f}, {0.5f, 0.25f, 1.0f, 0.5f}));
    // Alpha is scaled too, from 1 to 2; likewise the sum below has alpha 2 and the difference
    // alpha 0.
    EXPECT_TRUE(Near(Color::gray() * 2.0f, {1.0f, 1.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(Near(Color::white() - Color::red(), {0.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(Color::red() + Color::blue(), {1.0f, 0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(Near(Color::white() / 4.0f, {0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST(ColorTest, EqualityIsApproximateAsVector4) {
    // A difference of 5e-6 still counts as equal, while 1e-4 does not.
    EXPECT_TRUE(Color::red() == (Color{1.0f - 5e-6f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(Color::red() == (Color{1.0f - 1e-4f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Color::grey() == Color::gray());
    // These two differ in alpha alone, so the comparison must include it.
    EXPECT_TRUE(Color::clear() != Color::black());
}

TEST(ColorTest, GrayscaleMaxComponentIndexingAndText) {
    // The named yellow is not (1, 1, 0): its green is about 0.92 and its blue about 0.016, which
    // the weighted sum takes into account.
    EXPECT_NEAR(Color::yellow().grayscale(), 0.299f + 0.587f * 0.921568632f + 0.114f * 0.0156862754f, 1e-6f);
    EXPECT_EQ((Color{0.2f, 0.9f, 0.4f}).maxColorComponent(), 0.9f);
    Color c = Color::black();
    c[2] = 0.5f;
    EXPECT_EQ(c.b, 0.5f);
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_EQ((Color{1.0f, 0.5f, 0.0f, 1.0f}).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
}

}  // namespace
}  // namespace platform
