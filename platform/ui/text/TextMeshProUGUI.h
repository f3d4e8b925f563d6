#pragma once

#include <string>

#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextAnchor.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

// A text-mesh label: text with rich-text tags, a font size and alignment, wrapped to its rectangle. Its
// preferred size under a layout is the unwrapped width and the wrapped height.
class TextMeshProUGUI final : public Graphic, public ILayoutElement {
public:
    // The text as written, tags included.
    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    // The same as setting text.
    void SetText(std::string text) { set_text(std::move(text)); }
    // The font asset's name, empty for the default font; headless runs keep only the name.
    const std::string& font() const { return font_; }
    void set_font(std::string font) { font_ = std::move(font); }
    // The name of the material the font draws with, empty for the font's own.
    const std::string& fontSharedMaterial() const { return fontSharedMaterial_; }
    void set_fontSharedMaterial(std::string material) { fontSharedMaterial_ = std::move(material); }
    // The size of the base font in canvas units.
    float fontSize() const { return fontSize_; }
    void set_fontSize(float size);
    // Where the text sits in the rectangle.
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor alignment) { alignment_ = alignment; }
    // Lines wrap at the rectangle's width while set.
    bool enableWordWrapping() const { return enableWordWrapping_; }
    void set_enableWordWrapping(bool value) { enableWordWrapping_ = value; }
    // Tags are read while set, shown as written otherwise.
    bool richText() const { return richText_; }
    void set_richText(bool value) { richText_ = value; }
    // The colour of the outline drawn around the glyphs (opaque black until set).
    Color outlineColor() const { return outlineColor_; }
    void set_outlineColor(Color color) { outlineColor_ = color; }
    // How thick the outline is, from 0 (none, the default) to 1 (as thick as the glyph's strokes).
    float outlineWidth() const { return outlineWidth_; }
    // A width outside 0-1 is logged and brought into it.
    void set_outlineWidth(float width);

    // The characters that show, tags removed.
    std::string GetParsedText() const { return Parse().plainText(); }
    // The text read with its tags.
    RichText Parse() const;
    // Where each character lands in the rectangle.
    TextLayout Layout() const;
    // The index of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;
    // The id of a link by index, or empty.
    std::string linkId(int index) const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Serialize(FieldVisitor& visitor) override;

private:
    std::string text_;
    std::string font_;
    std::string fontSharedMaterial_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool enableWordWrapping_ = true;
    bool richText_ = true;
    Color outlineColor_ = Color(0.0f, 0.0f, 0.0f, 1.0f);
    float outlineWidth_ = 0.0f;
};

}  // namespace platform
