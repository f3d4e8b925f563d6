#pragma once

#include <array>

#include "platform/frontend/TextureCache.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace platform {

class Canvas;
class Image;
class RectTransform;
class TextMeshProUGUI;
class Transform;

// Draws the canvases over the world into a Dear ImGui draw list, lowest sorting order first: images as
// their sprite's picture where its manifest names an image file, else as a swatch of the sprite's colour
// (filled part way as their fill says; radial fills as a swatch), labels with their rich-text colours and
// sizes and outline, each graphic faded by its canvas groups and clipped by the masks above it.
class CanvasRenderer {
private:
    ImDrawList* list_ = nullptr;
    ImFont* font_ = nullptr;
    float screenHeight_ = 0.0f;
    const Canvas* canvas_ = nullptr;
    TextureCache textures_;

public:
    // Draws every active root canvas; `font` is the labels' font, `screenHeight` the screen's pixels.
    void Draw(ImDrawList& list, ImFont& font, float screenHeight);

private:
    void DrawTree(const Transform& node);
    void DrawImage(const Image& image);
    void DrawLabel(const TextMeshProUGUI& label);
    // The rim of one glyph at `at`, `reach` pixels wide, in the packed colour `color`.
    void DrawOutline(const char* glyph, float size, ImVec2 at, float reach, unsigned color);
    // The rectangle's corners in window pixels (top-left origin): lower-left, upper-left, upper-right,
    // lower-right.
    std::array<Vector2, 4> WindowCorners(const RectTransform& rect) const;
    Vector2 ToWindow(const Vector3& world) const;
};

}  // namespace platform
