/*
 * Holds a label's text settings and works out everything else from them on demand. Parse turns the
 * text into glyphs and links, Layout places those glyphs in the object's rectangle, and the link
 * lookup and preferred sizes are built on these two. No parse or layout is kept between calls, so
 * setters need no order and a change shows in the next answer, at the cost of parsing again each
 * time.
 */
#include "platform/ui/text/TextMeshProUGUI.h"

#include <algorithm>
#include <cmath>

#include <limits>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

void TextMeshProUGUI::set_fontSize(float size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // zero and negative sizes.
    if (!(size > 0.0f)) {
        Log::Error("Label " + name() + ": font size " + std::to_string(size) + " is not positive; kept " +
                   std::to_string(fontSize_));
        return;
    }
    fontSize_ = size;
}

RichText TextMeshProUGUI::Parse() const {
    return RichText::Parse(text_, fontSize_, color(), richText_);
}

TextLayout TextMeshProUGUI::Layout() const {
    // Without a RectTransform the text is laid out in a default Rect.
    const RectTransform* rect = GetComponent<RectTransform>();
    return TextLayout::Build(Parse(), rect ? rect->rect() : Rect(), enableWordWrapping_, alignment_);
}

int TextMeshProUGUI::FindIntersectingLink(Vector2 screenPoint) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    Vector2 local;
    if (rect == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) {
        return -1;
    }
    // The box index from Layout also indexes the glyphs of a second Parse, because both read the
    // same unchanged fields and a layout has one box per glyph.
    const int glyph = Layout().GlyphAt(local);
    return glyph < 0 ? -1 : Parse().glyphs()[static_cast<std::size_t>(glyph)].link;
}

std::string TextMeshProUGUI::linkId(int index) const {
    const RichText parsed = Parse();
    return index >= 0 && index < static_cast<int>(parsed.links().size())
               ? parsed.links()[static_cast<std::size_t>(index)].id
               : std::string();
}

float TextMeshProUGUI::preferredWidth() const {
    // The width is measured as if no line had to wrap, whatever enableWordWrapping says.
    const Rect unbounded(0.0f, 0.0f, std::numeric_limits<float>::max(), 0.0f);
    return TextLayout::Build(Parse(), unbounded, false, TextAnchor::UpperLeft).size().x;
}

float TextMeshProUGUI::preferredHeight() const {
    return Layout().size().y;
}

void TextMeshProUGUI::set_outlineWidth(float width) {
    // NaN would pass through clamp, so it keeps the previous width instead. It also differs from
    // every number, so the test below logs it, while 1.5 is logged and stored as 1.
    const float kept = std::isnan(width) ? outlineWidth_ : std::clamp(width, 0.0f, 1.0f);
    if (kept != width) {
        Log::Error("Label " + name() + ": outline width " + std::to_string(width) + " is not within 0-1; " +
                   std::to_string(kept) + " is used");
    }
    outlineWidth_ = kept;
}

void TextMeshProUGUI::Serialize(FieldVisitor& visitor) {
    Graphic::Serialize(visitor);
    visitor.Field("text", text_);
    visitor.Field("font", font_);
    visitor.Field("fontSharedMaterial", fontSharedMaterial_);
    visitor.Field("fontSize", fontSize_);
    visitor.Field("alignment", alignment_);
    visitor.Field("enableWordWrapping", enableWordWrapping_);
    visitor.Field("richText", richText_);
    visitor.Field("outlineColor", outlineColor_);
    visitor.Field("outlineWidth", outlineWidth_);
}

}  // namespace platform
