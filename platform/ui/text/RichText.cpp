/*
 * Reads rich text into a flat list of glyphs, each carrying its resolved style, and a list of link
 * spans over them. Parse walks the decoded characters and offers the text between `<` and the next
 * `>` to ApplyTag, which updates a running Style, adds a glyph or refuses. Append stamps the
 * current style on each glyph and lengthens the open link, so tags must be applied in reading
 * order.
 */
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/runtime/text/Utf8.h"

namespace platform {

// The style in force at the reading position. The size and colour stacks start with the label's
// own values, which are never popped, so back() is always valid. Bold and italic are depths: after
// `<b><b>` one `</b>` leaves the text bold.
struct RichText::Style {
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    int italic = 0;
    int link = -1;
    bool noparse = false;
};

namespace {

// Tags the device reads that change nothing a headless run keeps.
const std::set<std::string, std::less<>> kQuietTags = {
    "u",     "s",      "mark",   "sup",      "sub",      "lowercase", "uppercase",   "smallcaps", "font",
    "align", "cspace", "mspace", "voffset",  "nobr",     "indent",    "line-height", "pos",       "space",
    "width", "style",  "rotate", "gradient", "material", "margin",    "line-indent", "allcaps"};

// Characters pass through as unsigned because std::tolower is undefined for negative values, which
// UTF-8 bytes can be in a signed char.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The length check keeps a lone quote mark from counting as both the opening and the closing one.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Accepts 3, 4, 6 or 8 digits after the `#` and writes `out` only on success. One-digit channels
// are divided by 15 and two-digit ones by 255, so `#F80` gives 1, 0.533 and 0. Alpha stays 1 when
// no digits are given for it.
bool ParseHex(std::string_view hex, Color& out) {
    if (hex.empty() || hex.front() != '#' ||
        !std::all_of(hex.begin() + 1, hex.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        return false;
    }
    const std::string digits(hex.substr(1));
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) {
        return false;
    }
    const int width = shortForm ? 1 : 2;
    const float scale = shortForm ? 15.0f : 255.0f;
    Color read(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        read[static_cast<int>(i)] =
            static_cast<float>(std::strtol(digits.substr(i * width, width).c_str(), nullptr, 16)) / scale;
    }
    out = read;
    return true;
}

bool ParseColor(std::string_view value, Color& out) {
    static const std::map<std::string, Color, std::less<>> named = {{"red", Color::red()},
                                                                    {"green", Color::green()},
                                                                    {"blue", Color::blue()},
                                                                    {"white", Color::white()},
                                                                    {"black", Color::black()},
                                                                    {"yellow", Color::yellow()},
                                                                    {"orange", Color(1.0f, 0.5f, 0.0f)},
                                                                    {"purple", Color(0.63f, 0.13f, 0.94f)}};
    if (const auto found = named.find(Lower(value)); found != named.end()) {
        out = found->second;
        return true;
    }
    return ParseHex(value, out);
}

// Percent and em are taken from the label's base size, not the current one: with base 36, `50%` is
// 18 and `1.5em` is 54. A sign on a plain or px number makes it a step from the current size, so
// `+4` at 40 is 44. A result of zero or less is refused.
bool ParseSize(std::string_view value, float base, float current, float& out) {
    if (value.empty()) {
        return false;
    }
    char* end = nullptr;
    const std::string text(value);
    const float number = std::strtof(text.c_str(), &end);
    const std::string unit(end);
    if (end == text.c_str() || (!unit.empty() && unit != "%" && unit != "em" && unit != "px")) {
        return false;
    }
    if (unit == "%") {
        out = base * number / 100.0f;
    } else if (unit == "em") {
        out = base * number;
    } else {
        out = text.front() == '+' || text.front() == '-' ? current + number : number;
    }
    return out > 0.0f;
}

}  // namespace

RichText RichText::Parse(std::string_view text, float size, Color color, bool rich) {
    RichText parsed;
    Style style;
    style.sizes.push_back(size);
    style.colors.push_back(color);
    const std::vector<char32_t> codes = Utf8::Decode(text);
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (rich && codes[at] == U'<') {
            const auto close = std::find(codes.begin() + static_cast<std::ptrdiff_t>(at), codes.end(), U'>');
            if (close != codes.end()) {
                std::string tag;
                // The tag is encoded back to UTF-8 because ApplyTag works on bytes; both angle
                // brackets are left out.
                for (auto it = codes.begin() + static_cast<std::ptrdiff_t>(at) + 1; it != close; ++it) {
                    tag += Utf8::Encode(*it);
                }
                if (parsed.ApplyTag(tag, style)) {
                    // Stops on the `>` itself; the loop's increment then steps past it.
                    at = static_cast<std::size_t>(close - codes.begin());
                    continue;
                }
            }
        }
        // A refused tag shows just its `<` here, and reading goes on with the next character. In
        // `1 < 2 <b>x</b>` the first `<` pairs with the `>` of `<b>` and is refused, yet `<b>` is
        // still found at its own bracket.
        parsed.Append(codes[at], style);
    }
    return parsed;
}

// Returns true when the tag is consumed and false when it should show as written. The name ends at
// the first `=` or space, and what follows, less its quotes, is the value.
bool RichText::ApplyTag(std::string_view tag, Style& style) {
    const bool closing = !tag.empty() && tag.front() == '/';
    const std::string_view body = closing ? tag.substr(1) : tag;
    const std::size_t split = body.find_first_of("= ");
    const std::string name = Lower(body.substr(0, split));
    const std::string_view value =
        split == std::string_view::npos ? std::string_view{} : Unquote(body.substr(split + 1));
    // Comes before the other tags so that all but the closing noparse stay visible as text.
    if (style.noparse) {
        if (closing && name == "noparse") {
            style.noparse = false;
            return true;
        }
        return false;
    }
    if (name == "noparse") {
        style.noparse = !closing;
        return true;
    }
    if (name == "b" || name == "i") {
        int& depth = name == "b" ? style.bold : style.italic;
        // Stopping at zero keeps a surplus closing tag from cancelling a later opening one.
        depth = closing ? std::max(0, depth - 1) : depth + 1;
        return true;
    }
    // Both tags share one stack, so either closing tag undoes the latest of the two. Alpha starts
    // from the current colour and replaces its transparency alone.
    if (name == "color" || name == "alpha") {
        if (closing) {
            if (style.colors.size() > 1) {
                style.colors.pop_back();
            }
            return true;
        }
        Color next = style.colors.back();
        if (name == "alpha") {
            Color alpha;
            // Borrows ParseHex by putting the value's digits after six zeros: `#80` becomes
            // `#00000080`, an alpha of 128 / 255. A single digit makes seven in all and is
            // refused.
            if (!ParseHex(std::string("#000000") + std::string(value.substr(value.empty() ? 0 : 1)), alpha)) {
                return false;
            }
            next.a = alpha.a;
        } else if (!ParseColor(value, next)) {
            return false;
        }
        style.colors.push_back(next);
        return true;
    }
    if (name == "size") {
        if (closing) {
            if (style.sizes.size() > 1) {
                style.sizes.pop_back();
            }
            return true;
        }
        float next = 0.0f;
        if (!ParseSize(value, style.sizes.front(), style.sizes.back(), next)) {
            return false;
        }
        style.sizes.push_back(next);
        return true;
    }
    if (name == "link") {
        if (closing) {
            style.link = -1;
        } else {
            // The span starts at the next glyph with length zero, and Append makes it grow. Links
            // do not nest: opening a second one ends the growth of the first, and closing leaves
            // none open.
            links_.push_back({std::string(value), static_cast<int>(glyphs_.size()), 0});
            style.link = static_cast<int>(links_.size()) - 1;
        }
        return true;
    }
    if (name == "br" && !closing) {
        Append(U'\n', style);
        return true;
    }
    if (name == "sprite" && !closing) {
        Append(U'\uFFFC', style);
        return true;
    }
    // Opening and closing forms both pass, as the slash was already taken off the name.
    return kQuietTags.contains(name);
}

void RichText::Append(char32_t code, const Style& style) {
    glyphs_.push_back(
        {code, style.sizes.back(), style.colors.back(), style.bold > 0, style.italic > 0, style.link});
    if (style.link >= 0) {
        ++links_[static_cast<std::size_t>(style.link)].length;
    }
}

std::string RichText::plainText() const {
    std::string text;
    for (const Glyph& glyph : glyphs_) {
        text += Utf8::Encode(glyph.code);
    }
    return text;
}

}  // namespace platform
