/*
 * Does per-channel arithmetic on float and byte colours and replaces single channels on live
 * graphics. The four setters go through ChangeColor, channel-wise Max and Min through ChannelWise,
 * and both Clamp overloads through Bound. With isRGBA false, Lerp, Max and Min return an opaque
 * alpha, while Clamp keeps the one it was given. Byte lightness and average are summed in a wider
 * type and narrowed only at the end.
 */
#include "framework/util/ColorExtensions.h"

#include <algorithm>

#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/widgets/Graphic.h"

namespace Orrivane::Util {
namespace {

using platform::Color;
using platform::Color32;

// Reads a live graphic's colour, lets `change` set one channel and writes it back.
template <typename Change>
void ChangeColor(platform::Graphic* image, Change change) {
    // The null test must come first because IsAlive is called through the pointer; a graphic that
    // is no longer alive is neither read nor written.
    if (image == nullptr || !image->IsAlive()) {
        return;
    }
    Color color = image->color();
    change(color);
    image->set_color(color);
}

// Applies `pick` to each channel pair; `opaque` is full alpha on the type's own scale, 1.0 for
// floats and 255 for bytes. Callers spell out T so that the pointer type selects the two-argument
// overload of std::max or std::min.
template <typename C, typename T>
C ChannelWise(C a, C b, bool isRGBA, T opaque, const T& (*pick)(const T&, const T&)) {
    return {pick(a.r, b.r), pick(a.g, b.g), pick(a.b, b.b), isRGBA ? pick(a.a, b.a) : opaque};
}

// The lower bound is tested first, which decides crossed bounds: with min 200 and max 100, 150
// gives 200 but 220 gives 100. A float NaN fails both tests and comes back unchanged.
template <typename T>
T Bound(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}

}  // namespace

void ColorExtensions::SetRed(platform::Graphic* image, float red) {
    ChangeColor(image, [red](Color& c) { c.r = red; });
}
void ColorExtensions::SetGreen(platform::Graphic* image, float green) {
    ChangeColor(image, [green](Color& c) { c.g = green; });
}
void ColorExtensions::SetBlue(platform::Graphic* image, float blue) {
    ChangeColor(image, [blue](Color& c) { c.b = blue; });
}
void ColorExtensions::SetAlpha(platform::Graphic* image, float alpha) {
    ChangeColor(image, [alpha](Color& c) { c.a = alpha; });
}

Color32 ColorExtensions::Complementary(Color32 color) {
    return {static_cast<std::uint8_t>(255 - color.r), static_cast<std::uint8_t>(255 - color.g),
            static_cast<std::uint8_t>(255 - color.b), color.a};
}

Color ColorExtensions::Lerp(Color c1, Color c2, float t, bool isRGBA) {
    return LerpUnclamped(c1, c2, platform::Mathf::Clamp01(t), isRGBA);
}

Color32 ColorExtensions::Lerp(Color32 c1, Color32 c2, float t, bool isRGBA) {
    Color32 mixed = Color32::Lerp(c1, c2, t);
    mixed.a = isRGBA ? mixed.a : 255;
    return mixed;
}

Color ColorExtensions::LerpUnclamped(Color c1, Color c2, float t, bool isRGBA) {
    Color mixed = Color::LerpUnclamped(c1, c2, t);
    mixed.a = isRGBA ? mixed.a : 1.0f;
    return mixed;
}

float ColorExtensions::GetLightness(Color c) {
    return (MaxChannel(c, false) + MinChannel(c, false)) * 0.5f;
}

std::uint8_t ColorExtensions::GetLightness(Color32 c) {
    // Both channels widen to int before the addition, so 255 and 254 give 509 / 2 = 254 without
    // wrapping.
    return static_cast<std::uint8_t>((MaxChannel(c, false) + MinChannel(c, false)) / 2);
}

std::uint8_t ColorExtensions::GetAverage(Color32 c) {
    return static_cast<std::uint8_t>(static_cast<float>(c.r + c.g + c.b) * Div3);
}

float ColorExtensions::MaxChannel(Color c, bool isRGBA) {
    // Without isRGBA, c.r fills the fourth slot a second time, which cannot change the largest
    // value.
    return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}
std::uint8_t ColorExtensions::MaxChannel(Color32 c, bool isRGBA) {
    return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}
float ColorExtensions::MinChannel(Color c, bool isRGBA) {
    return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}
std::uint8_t ColorExtensions::MinChannel(Color32 c, bool isRGBA) {
    return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

Color ColorExtensions::Max(Color a, Color b, bool isRGBA) {
    return ChannelWise<Color, float>(a, b, isRGBA, 1.0f, std::max<float>);
}
Color32 ColorExtensions::Max(Color32 a, Color32 b, bool isRGBA) {
    return ChannelWise<Color32, std::uint8_t>(a, b, isRGBA, 255, std::max<std::uint8_t>);
}
Color ColorExtensions::Min(Color a, Color b, bool isRGBA) {
    return ChannelWise<Color, float>(a, b, isRGBA, 1.0f, std::min<float>);
}
Color32 ColorExtensions::Min(Color32 a, Color32 b, bool isRGBA) {
    return ChannelWise<Color32, std::uint8_t>(a, b, isRGBA, 255, std::min<std::uint8_t>);
}

Color ColorExtensions::Clamp(Color c, float min, float max, bool isRGBA) {
    return {Bound(c.r, min, max), Bound(c.g, min, max), Bound(c.b, min, max),
            isRGBA ? Bound(c.a, min, max) : c.a};
}

Color32 ColorExtensions::Clamp(Color32 c, std::uint8_t min, std::uint8_t max, bool isRGBA) {
    return {Bound(c.r, min, max), Bound(c.g, min, max), Bound(c.b, min, max),
            isRGBA ? Bound(c.a, min, max) : c.a};
}

std::string ColorExtensions::WithColor(std::string_view s, std::string_view /*color*/) {
    // Returns an owning copy, so the result does not depend on the viewed text staying alive.
    return std::string(s);
}

}  // namespace Orrivane::Util
