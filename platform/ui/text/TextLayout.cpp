/*
 * Breaks glyphs into lines and gives each glyph a box inside an area, using estimated widths
 * instead of font data. Build has BreakLines choose the ranges, adds up their heights, then places
 * them from the top down according to the alignment. Boxes keep the index of their glyph, so a
 * GlyphAt result can be looked up in the RichText it was built from.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/runtime/maths/Mathf.h"

namespace platform {

namespace {

constexpr float kLineHeight = 1.2f;

bool IsWide(char32_t code) {
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF60);
}

}  // namespace

// At size 20 a wide character or sprite takes 20, others 10, and a line break nothing.
float TextLayout::Advance(const RichText::Glyph& glyph) {
    if (glyph.code == U'\n') {
        return 0.0f;
    }
    return glyph.size * (IsWide(glyph.code) || glyph.code == U'\uFFFC' ? 1.0f : 0.5f);
}

// Covers `first` up to but not including `end`. The tallest glyph sets the height, so an empty
// range has none.
TextLayout::Line TextLayout::Measure(const std::vector<RichText::Glyph>& glyphs, std::size_t first,
                                     std::size_t end) {
    Line line{first, end, 0.0f, 0.0f};
    for (std::size_t i = first; i < end; ++i) {
        line.width += Advance(glyphs[i]);
        line.height = Mathf::Max(line.height, glyphs[i].size * kLineHeight);
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<RichText::Glyph>& glyphs, float width,
                                                     bool wrap) {
    std::vector<Line> lines;
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    float lineWidth = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t code = glyphs[i].code;
        const float advance = Advance(glyphs[i]);
        // Requiring a glyph on the line already lets one wider than the area still be placed.
        // Spaces may hang over the edge instead of starting a new line.
        if (wrap && i > first && code != U' ' && code != U'\n' && lineWidth + advance > width) {
            // Cuts after the last space or wide character, or inside the word if this line has
            // none. With ten-wide glyphs and width 60, `abc defg` overflows at `f`; the cut is at
            // 4, and `de` is measured again as the new line's start.
            const std::size_t cut = lastBreak > first ? lastBreak : i;
            lines.push_back(Measure(glyphs, first, cut));
            first = cut;
            lineWidth = Measure(glyphs, first, i).width;
        }
        lineWidth += advance;
        if (code == U'\n') {
            lines.push_back(Measure(glyphs, first, i + 1));
            first = i + 1;
            lineWidth = 0.0f;
        }
        if (code == U' ' || code == U'\n' || IsWide(code)) {
            lastBreak = i + 1;
        }
    }
    // Runs even for empty text, so there is always at least one line.
    lines.push_back(Measure(glyphs, first, glyphs.size()));
    return lines;
}

TextLayout TextLayout::Build(const RichText& text, Rect area, bool wrap, TextAnchor alignment) {
    const auto& glyphs = text.glyphs();
    TextLayout layout;
    layout.boxes_.resize(glyphs.size());
    const std::vector<Line> lines = BreakLines(glyphs, area.width, wrap);
    float height = 0.0f;
    float widest = 0.0f;
    for (const Line& line : lines) {
        height += line.height;
        widest = Mathf::Max(widest, line.width);
    }
    // The enum's order gives the fractions: LowerRight is 8, so 8 % 3 and 8 / 3 are both 2 and
    // give 1.0.
    const float column = static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
    const float row = static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
    // Y grows upwards, so lines descend from here; text taller than the area overflows it unless
    // aligned to a row that hides nothing, and in the middle row it spills equally above and
    // below.
    float top = area.yMax() - (area.height - height) * row;
    for (const Line& line : lines) {
        float x = area.xMin() + (area.width - line.width) * column;
        for (std::size_t i = line.first; i < line.end && i < glyphs.size(); ++i) {
            const float advance = Advance(glyphs[i]);
            layout.boxes_[i] = Rect(x, top - line.height, advance, line.height);
            x += advance;
        }
        top -= line.height;
    }
    layout.size_ = Vector2(widest, height);
    return layout;
}

int TextLayout::GlyphAt(Vector2 point) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].Contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace platform
