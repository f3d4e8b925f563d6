#pragma once

#include <vector>

#include "platform/runtime/maths/Rect.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextAnchor.h"

namespace platform {

// Where each character of a label lands, with fixed headless metrics: a narrow character advances half its
// size, a wide one (Hangul, kana, CJK) its whole size, and a line is 1.2 times its largest size high.
// Words wrap at the area's width when wrapping is on; a word longer than a line breaks where it must.
class TextLayout {
public:
    // Lays out `text` in `area` (local units), aligned by `alignment`.
    static TextLayout Build(const RichText& text, Rect area, bool wrap, TextAnchor alignment);

    // One box per glyph of the text, in the area's space.
    const std::vector<Rect>& boxes() const { return boxes_; }
    // The size the laid-out text covers.
    Vector2 size() const { return size_; }
    // The glyph whose box holds the point, or -1.
    int GlyphAt(Vector2 point) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float height = 0.0f;
    };
    static float Advance(const RichText::Glyph& glyph);
    static Line Measure(const std::vector<RichText::Glyph>& glyphs, std::size_t first, std::size_t end);
    static std::vector<Line> BreakLines(const std::vector<RichText::Glyph>& glyphs, float width, bool wrap);

    std::vector<Rect> boxes_;
    Vector2 size_;
};

}  // namespace platform
