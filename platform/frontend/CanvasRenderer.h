#pragma once

#include <array>

#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

struct ImDrawList;
struct ImFont;

namespace platform {

class Canvas;
class Image;
class RectTransform;
class TextMeshProUGUI;
class Transform;

// Draws the canvases over the world into a Dear ImGui draw list, lowest sorting order first: images as
// swatches of their colour (filled part way as their fill says), labels with their rich-text colours and
// sizes, each graphic faded by its canvas groups and clipped by the masks above it.
class CanvasRenderer {
private:
    ImDrawList* list_ = nullptr;
    ImFont* font_ = nullptr;
    float screenHeight_ = 0.0f;
    const Canvas* canvas_ = nullptr;

public:
    // Draws every active root canvas; `font` is the labels' font, `screenHeight` the screen's pixels.
    void Draw(ImDrawList& list, ImFont& font, float screenHeight);

private:
    void DrawTree(const Transform& node);
    void DrawImage(const Image& image);
    void DrawLabel(const TextMeshProUGUI& label);
    // The rectangle's corners in window pixels (top-left origin): lower-left, upper-left, upper-right,
    // lower-right.
    std::array<Vector2, 4> WindowCorners(const RectTransform& rect) const;
    Vector2 ToWindow(const Vector3& world) const;
};

}  // namespace platform
