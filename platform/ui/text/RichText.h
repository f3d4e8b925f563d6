#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/maths/Color.h"

namespace platform {

// A label's text with its rich-text tags read: the characters that show, each with its size, colour, style
// and link, and the links by id. Known tags: b, i, u, s, color, alpha, size, link, sprite (one character),
// br (a line break), noparse; other text-mesh tags are read and have no effect headless. A tag the label
// does not know shows as written, as it does on the device.
class RichText {
public:
    // One character that shows.
    struct Glyph {
        char32_t code = 0;
        float size = 0.0f;
        Color color;
        bool bold = false;
        bool italic = false;
        // Index into links(), or -1.
        int link = -1;
    };
    // A <link="id"> span: the first glyph and how many follow.
    struct Link {
        std::string id;
        int firstCharacter = 0;
        int length = 0;
    };

    // Reads `text`; without `rich` tags are plain characters.
    static RichText Parse(std::string_view text, float size, Color color, bool rich = true);

    // The characters that show, in order.
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // The links in the order they open.
    const std::vector<Link>& links() const { return links_; }
    // The characters that show, as UTF-8 (tags removed).
    std::string plainText() const;

private:
    struct Style;
    bool ApplyTag(std::string_view tag, Style& style);
    void Append(char32_t code, const Style& style);

    std::vector<Glyph> glyphs_;
    std::vector<Link> links_;
};

}  // namespace platform
