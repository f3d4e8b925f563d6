/*
 * Converts colours between RGB and HSV, reads channels by index and prints them. Both conversions
 * split the hue circle into six sectors, with red at 0, green at 2 and blue at 4. The indexers
 * share one table of member pointers, so its order defines what an index means.
 */
#include "platform/runtime/maths/Color.h"

#include "platform/runtime/records/MemberIndex.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace platform {

// The members in index order.
constexpr float Color::*kColorMembers[] = {&Color::r, &Color::g, &Color::b, &Color::a};

float Color::operator[](int index) const {
    return MemberAt(*this, kColorMembers, index, "Color");
}

float& Color::operator[](int index) {
    return MemberAt(*this, kColorMembers, index, "Color");
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // The dominant channel picks the sextant pair: blue 4, green 2, red 0 (ties go to the later test, as the
    // engine: red over green over blue).
    float offset, dominant, one, two;
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        offset = 4.0f, dominant = rgb.b, one = rgb.r, two = rgb.g;
    } else if (rgb.g > rgb.r) {
        offset = 2.0f, dominant = rgb.g, one = rgb.b, two = rgb.r;
    } else {
        offset = 0.0f, dominant = rgb.r, one = rgb.g, two = rgb.b;
    }
    v = dominant;
    // Black has no hue or saturation, and dividing by v below would fail.
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    const float smallest = one > two ? two : one;
    const float diff = v - smallest;
    if (diff != 0.0f) {
        s = diff / v;
        // The difference of the other two channels shifts the hue up to one sector either way. For
        // (0.5, 1, 0) this gives 2 + (0 - 0.5) / 1 = 1.5, and a final hue of 0.25.
        h = offset + (one - two) / diff;
    } else {
        s = 0.0f;
        // Grey: all channels are equal, so the red branch was taken and the hue comes out as 0.
        h = offset + (one - two);
    }
    h /= 6.0f;
    // Reds with more blue than green fall below zero: (1, 0, 0.5) gives -0.5 / 6, which wraps to
    // about 0.917.
    if (h < 0.0f)
        h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // Starting from white sets alpha to 1; the colour channels are overwritten below.
    Color out = white();
    if (s == 0.0f) {
        out.r = out.g = out.b = v;
    } else if (v == 0.0f) {
        out.r = out.g = out.b = 0.0f;
    } else {
        const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
        const float sector = std::floor(scaled);
        const float t = scaled - sector;
        // p is the lowest channel, q falls across the sector and u rises. Hue 0.25 with s and v at
        // 1 scales to 1.5: sector 1, t 0.5, giving (0.5, 1, 0).
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * t);
        const float u = v * (1.0f - s * (1.0f - t));
        switch (static_cast<int>(sector)) {
            case 0:
            // A scaled hue of exactly 6 is the end of the circle, the same red as sector 0.
            case 6:
                out.r = v, out.g = u, out.b = p;
                break;
            case 1:
                out.r = q, out.g = v, out.b = p;
                break;
            case 2:
                out.r = p, out.g = v, out.b = u;
                break;
            case 3:
                out.r = p, out.g = q, out.b = v;
                break;
            case 4:
                out.r = u, out.g = p, out.b = v;
                break;
            default:
                out.r = v, out.g = p, out.b = q;
                break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

std::string Color::ToString() const {
    // %.3f writes at most 44 characters for a finite float, so four of them with the punctuation
    // take 188 and fit.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& out, Color c) {
    char buffer[192];
    // Nine significant digits are enough to restore a float exactly.
    std::snprintf(buffer, sizeof buffer, "RGBA(%.9g, %.9g, %.9g, %.9g)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return out << buffer;
}

}  // namespace platform
