#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Color32.h"

namespace platform {
class Graphic;
}

// The web colour names of the text wrappers, in their declared order.
// clang-format off
#define ORRIVANE_WEB_COLOUR_NAMES(X) \
    X(MediumVioletRed) X(DeepPink) X(PaleVioletRed) X(HotPink) X(LightPink) X(Pink) X(DarkRed) X(Red) \
    X(Firebrick) X(Crimson) X(IndianRed) X(LightCoral) X(Salmon) X(DarkSalmon) X(LightSalmon) \
    X(OrangeRed) X(Tomato) X(DarkOrange) X(Coral) X(Orange) X(DarkKhaki) X(Gold) X(Khaki) X(PeachPuff) \
    X(Yellow) X(PaleGoldenrod) X(Moccasian) X(PapyaWhip) X(LemonChiffon) X(LightYellow) X(Maroon) \
    X(Brown) X(SaddleBrown) X(Sienna) X(Chocolate) X(DarkGoldenrod) X(Peru) X(RosyBrown) X(Goldenrod) \
    X(SandyBrown) X(Tan) X(Burlywood) X(Wheat) X(NavajoWhite) X(Bisque) X(BlanchedAlmond) X(Cornsilk) \
    X(DarkGreen) X(Green) X(DarkOliveGreen) X(ForestGreen) X(SeaGreen) X(Olive) X(OliveDrab) \
    X(MediumSeaGreen) X(LimeGreen) X(Lime) X(SpringGreen) X(MediumSpringGreen) X(DarkSeaGreen) \
    X(MediumAquamarine) X(YellowGreen) X(LawnGreen) X(Charteuse) X(LightGreen) X(GreenYellow) \
    X(PaleGreen) X(Teal) X(DarkCyan) X(LightSeaGreen) X(CadetBlue) X(DarkTurquoise) X(MediumTurquoise) \
    X(Turquoise) X(Aqua) X(Cyan) X(Aquamarine) X(PaleTurquoise) X(LightCyan) X(Navy) X(DarkBlue) \
    X(MediumBlue) X(Blue) X(MidnightBlue) X(RoyalBlue) X(SteelBlue) X(DodgerBlue) X(DeepSkyBlue) \
    X(CornflowerBlue) X(SkyBlue) X(LightSkyBlue) X(LightSteelBlue) X(LightBlue) X(PowderBlue) X(Indigo) \
    X(Purple) X(DarkMagenta) X(DarkViolet) X(DarkSlateBlue) X(BlueViolet) X(DarkOrchid) X(Fuchsia) \
    X(Magenta) X(SlateBlue) X(MediumSlateBlue) X(MediumOrchid) X(MediumPurple) X(Orchid) X(Violet) \
    X(Plum) X(Thistle) X(Lavender) X(MistyRose) X(AntiqueWhite) X(Linen) X(Beige) X(WhiteSmoke) \
    X(LavenderBlush) X(OldLace) X(AliceBlue) X(Seashell) X(GhostWhite) X(Honeydew) X(FloralWhite) \
    X(Azure) X(MintCream) X(Snow) X(Ivory) X(White) X(Black) X(DarkSlateGray) X(DimGray) X(SlateGray) \
    X(Gray) X(LightSlateGray) X(DarkGray) X(Silver) X(LightGray) X(Gainsboro)
// clang-format on

namespace Orrivane::Util {

// Colour helpers for float and byte colours. Byte results truncate toward zero, as the runtime's
// conversion of a computed channel did.
class ColorExtensions {
public:
    using Color = platform::Color;
    using Color32 = platform::Color32;

    // The averaging factor: the float nearest to one third.
    static constexpr float Div3 = 0.33333334f;

    // One channel of a graphic's colour replaced, the other three kept; a missing graphic is skipped.
    static void SetRed(platform::Graphic* image, float red);
    static void SetGreen(platform::Graphic* image, float green);
    static void SetBlue(platform::Graphic* image, float blue);
    static void SetAlpha(platform::Graphic* image, float alpha);

    // The colour opposite on each of r, g and b; alpha kept.
    static Color Complementary(Color color) { return {1 - color.r, 1 - color.g, 1 - color.b, color.a}; }
    static Color32 Complementary(Color32 color);
    // Per channel c1 + (c2 - c1) * t with t limited to [0, 1]; alpha opaque unless `isRGBA`.
    static Color Lerp(Color c1, Color c2, float t, bool isRGBA);
    static Color32 Lerp(Color32 c1, Color32 c2, float t, bool isRGBA);
    // As Lerp with t unlimited.
    static Color LerpUnclamped(Color c1, Color c2, float t, bool isRGBA);
    // Half the sum of the largest and the smallest of r, g and b.
    static float GetLightness(Color c);
    static std::uint8_t GetLightness(Color32 c);
    // (r + g + b) * Div3.
    static float GetAverage(Color c) { return (c.r + c.g + c.b) * Div3; }
    static std::uint8_t GetAverage(Color32 c);
    // The weighted sums of r, g and b of four luminosity models.
    static float GetLuminosity(Color c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }
    static std::uint8_t GetLuminosity(Color32 c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }
    static float GetLuminosity_BT709(Color c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }
    static std::uint8_t GetLuminosity_BT709(Color32 c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }
    static float GetLuminosity_RMY(Color c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }
    static std::uint8_t GetLuminosity_RMY(Color32 c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }
    static float GetLuminosity_Y(Color c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }
    static std::uint8_t GetLuminosity_Y(Color32 c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }
    // The largest or smallest of r, g and b, and of a too when `isRGBA`.
    static float MaxChannel(Color c, bool isRGBA);
    static std::uint8_t MaxChannel(Color32 c, bool isRGBA);
    static float MinChannel(Color c, bool isRGBA);
    static std::uint8_t MinChannel(Color32 c, bool isRGBA);
    // Channel-wise maximum or minimum; alpha opaque unless `isRGBA`.
    static Color Max(Color a, Color b, bool isRGBA);
    static Color32 Max(Color32 a, Color32 b, bool isRGBA);
    static Color Min(Color a, Color b, bool isRGBA);
    static Color32 Min(Color32 a, Color32 b, bool isRGBA);
    // Each of r, g and b (and a when `isRGBA`, else kept) held between min and max, lower bound first.
    static Color Clamp(Color c, float min, float max, bool isRGBA);
    static Color32 Clamp(Color32 c, std::uint8_t min, std::uint8_t max, bool isRGBA);
    // Clamp to [0, 1].
    static Color Clamp01(Color c, bool isRGBA) { return Clamp(c, 0.0f, 1.0f, isRGBA); }

    // The text unchanged: the wrappers once tagged log texts with a colour and now keep them plain.
    static std::string WithColor(std::string_view s, std::string_view color);
// One wrapper per web colour name, each returning its text unchanged through WithColor.
#define ORRIVANE_WEB_COLOUR_WRAPPER(name)         \
    static std::string name(std::string_view s) { \
        return WithColor(s, #name);               \
    }
    ORRIVANE_WEB_COLOUR_NAMES(ORRIVANE_WEB_COLOUR_WRAPPER)
#undef ORRIVANE_WEB_COLOUR_WRAPPER

private:
    static float Weighted(Color c, float r, float g, float b) {
        return r * c.r + g * c.g + b * c.b;
    }
    static std::uint8_t Weighted(Color32 c, float r, float g, float b) {
        return static_cast<std::uint8_t>(r * c.r + g * c.g + b * c.b);
    }
};

}  // namespace Orrivane::Util
