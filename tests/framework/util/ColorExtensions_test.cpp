/*
 * Checks colour arithmetic on float and byte colours, then the setters that change one channel of
 * a UI image. In mixing, clamping and the channel extremes, a bool argument tells whether alpha
 * takes part. Float results are compared exactly, while byte results are cut down to whole
 * numbers.
 */
#include "framework/util/ColorExtensions.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using CX = ColorExtensions;
using platform::Color;
using platform::Color32;

bool Same(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Lerp stops at the end colour for a factor of 2, while LerpUnclamped runs on to 2. Clamp without
// alpha passes the alpha of 3 through untouched. Complementary is 1 minus each colour channel,
// 0.25 to 0.75, with alpha kept.
TEST(ColorExtensionsTest, FloatLerpAndClamp) {
    EXPECT_EQ(CX::Lerp(Color::black(), Color::white(), 0.25f, false), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_EQ(CX::Lerp(Color::black(), Color::white(), 2.0f, false), Color::white());
    EXPECT_EQ(CX::LerpUnclamped(Color::black(), Color::white(), 2.0f, false), Color(2, 2, 2, 1));
    EXPECT_EQ(CX::Lerp(Color::clear(), Color::white(), 0.5f, true), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(CX::Clamp(Color(2, -1, 0.5f, 3), 0, 1, false), Color(1, 0, 0.5f, 3));
    EXPECT_EQ(CX::Clamp01(Color(2, -1, 0.5f, 3), true), Color(1, 0, 0.5f, 1));
    EXPECT_EQ(CX::Complementary(Color(0.25f, 1, 0, 0.5f)), Color(0.75f, 0, 1, 0.5f));
}

// Halfway to 255 is 127.5, which becomes 127 and not 128. With the flag false, byte Lerp, Min and
// Max give an alpha of 255, not one taken from the inputs.
TEST(ColorExtensionsTest, ByteResultsTruncate) {
    EXPECT_TRUE(Same(CX::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f, true),
                     Color32(127, 127, 127, 127)));
    EXPECT_TRUE(Same(CX::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f, false),
                     Color32(127, 127, 127, 255)));
    EXPECT_TRUE(Same(CX::Complementary(Color32(10, 200, 255, 7)), Color32(245, 55, 0, 7)));
    EXPECT_TRUE(Same(CX::Min(Color32(10, 20, 30, 40), Color32(5, 25, 35, 45), true), Color32(5, 20, 30, 40)));
    EXPECT_TRUE(
        Same(CX::Min(Color32(10, 20, 30, 40), Color32(5, 25, 35, 45), false), Color32(5, 20, 30, 255)));
    EXPECT_TRUE(
        Same(CX::Max(Color32(10, 20, 30, 40), Color32(5, 25, 35, 45), false), Color32(10, 25, 35, 255)));
    EXPECT_TRUE(Same(CX::Clamp(Color32(0, 100, 250, 255), 10, 200, false), Color32(10, 100, 200, 255)));
    EXPECT_EQ(CX::GetLightness(Color::red()), 0.5f);
    // Half of 255 + 0 is 127.5, cut to 127.
    EXPECT_EQ(CX::GetLightness(Color32(255, 0, 0, 255)), 127);
    // The sum of 765 does not fit a byte, so it has to be built in a wider type before dividing by
    // 3.
    EXPECT_EQ(CX::GetAverage(Color32(255, 255, 255, 0)), 255);
    EXPECT_EQ(CX::GetAverage(Color32(1, 1, 0, 0)), 0);
    // White must stay 255; a weighted sum landing just below it would be cut to 254.
    EXPECT_EQ(CX::GetLuminosity_Y(Color32(255, 255, 255, 0)), 255);
    EXPECT_EQ(CX::GetLuminosity(Color32(100, 0, 0, 0)), 21);
}

// Alpha is the largest channel in the first colour and the smallest in the second, so including it
// changes the answer both times.
TEST(ColorExtensionsTest, ChannelExtremesLookAtAlphaOnlyWhenAsked) {
    const Color c(0.2f, 0.4f, 0.6f, 0.9f);
    EXPECT_EQ(CX::MaxChannel(c, false), 0.6f);
    EXPECT_EQ(CX::MaxChannel(c, true), 0.9f);
    EXPECT_EQ(CX::MinChannel(Color32(20, 40, 60, 5), false), 20);
    EXPECT_EQ(CX::MinChannel(Color32(20, 40, 60, 5), true), 5);
}

// The functions named after colours add no markup; the text comes back as given, even when empty.
TEST(ColorExtensionsTest, WrappersReturnTheTextUnchanged) {
    EXPECT_EQ(CX::MediumVioletRed("server log failed"), "server log failed");
    EXPECT_EQ(CX::Gainsboro(""), "");
}

// Only the channel setters need an engine, because an Image is added to a game object.
class ColorChannelTest : public testing_support::EngineFixture {};

TEST_F(ColorChannelTest, SetAlphaChangesOnlyAlpha) {
    // A null image is ignored; the check is that the test gets past this call.
    CX::SetAlpha(nullptr, 0.5f);
    platform::Image* image = platform::GameObject::Create("Icon")->AddComponent<platform::Image>();
    image->set_color(Color(1, 0, 0, 1));
    CX::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    CX::SetGreen(image, 0.25f);
    // Alpha is still 0.5 from the step before, so the setter starts from the image's current
    // colour.
    EXPECT_EQ(image->color(), Color(1, 0.25f, 0, 0.5f));
}

}  // namespace
}  // namespace Orrivane::Util
