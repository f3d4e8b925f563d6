#pragma once

namespace platform {
class RectTransform;
class TextMeshProUGUI;
}  // namespace platform

// Rebuilds interface layouts at once after a text or a list changed, so that boxes fit their new contents
// in the same frame rather than at the next frame's rebuild.
class TextRebuilder {
public:
    // Rebuilds the layout of the label's own rectangle.
    static void TextRebuild(platform::TextMeshProUGUI& label);
    // Rebuilds every active rectangle under `root`, the root first, depth first.
    static void LayoutRootRebuild(platform::RectTransform& root);
};
