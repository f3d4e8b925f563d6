/*
 * Walks the active root canvases and turns their images and labels into ImGui draw commands. Draw
 * stores the list, font and screen height that the other methods read, then sets the current
 * canvas before descending its tree, because ToWindow picks the projection by that canvas. A
 * node's own graphic goes out before its children, so children paint over it. Corners travel as
 * lower-left, upper-left, upper-right, lower-right, with window y growing downwards; cutting,
 * clipping and text layout depend on that order.
 */
#include "platform/frontend/CanvasRenderer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/Sprite.h"

namespace platform {

namespace {

ImU32 Packed(const Color& color, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a * alpha));
}

ImVec2 Im(Vector2 point) {
    return {point.x, point.y};
}

Color Tinted(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The corners of a rectangle cut down to `amount` of its width or height, from the fill's origin edge.
std::array<Vector2, 4> Cut(std::array<Vector2, 4> c, Image::FillMethod method, int origin, float amount) {
    // Moves only the edge opposite the origin. With amount 0.25 and origin 0, a rectangle spanning
    // x 100 to 300 gets its right edge at 150; any other origin keeps the right edge and moves the
    // left one to 250.
    if (method == Image::FillMethod::Horizontal) {
        if (origin == 0) {
            c[2] = Lerp(c[1], c[2], amount);
            c[3] = Lerp(c[0], c[3], amount);
        } else {
            c[1] = Lerp(c[2], c[1], amount);
            c[0] = Lerp(c[3], c[0], amount);
        }
    } else {
        if (origin == 0) {
            c[1] = Lerp(c[0], c[1], amount);
            c[2] = Lerp(c[3], c[2], amount);
        } else {
            c[0] = Lerp(c[1], c[0], amount);
            c[3] = Lerp(c[2], c[3], amount);
        }
    }
    return c;
}

// How far out an outline of width 1 reaches, as a share of the glyph's size.
constexpr float kOutlineReach = 0.1f;

}  // namespace

void CanvasRenderer::Draw(ImDrawList& list, ImFont& font, float screenHeight) {
    list_ = &list;
    font_ = &font;
    screenHeight_ = screenHeight;
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Stable, so canvases of equal sorting order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (const Canvas* canvas : roots) {
        canvas_ = canvas;
        DrawTree(canvas->transform());
    }
}

void CanvasRenderer::DrawTree(const Transform& node) {
    const GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    const auto* mask = object.GetComponent<Mask>();
    const bool masks = mask != nullptr && mask->isActiveAndEnabled();
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->isActiveAndEnabled()) {
        if (!masks || mask->showMaskGraphic()) {
            DrawImage(*image);
        }
    }
    if (const auto* label = object.GetComponent<TextMeshProUGUI>();
        label != nullptr && label->isActiveAndEnabled()) {
        DrawLabel(*label);
    }
    const auto* rectMask = object.GetComponent<RectMask2D>();
    const auto* rect = object.GetComponent<RectTransform>();
    // The clip starts after the node's own image and label, so a mask does not cut its own
    // graphic.
    const bool clips = rect != nullptr && (masks || (rectMask != nullptr && rectMask->isActiveAndEnabled()));
    if (clips) {
        const std::array<Vector2, 4> c = WindowCorners(*rect);
        // ImGui clips to upright rectangles, so the corners are reduced to a left, top, right and
        // bottom; the last argument intersects with the clip in force, which lets nested masks
        // narrow one another.
        list_->PushClipRect(ImVec2(std::min(c[0].x, c[1].x), std::min(c[1].y, c[2].y)),
                            ImVec2(std::max(c[2].x, c[3].x), std::max(c[0].y, c[3].y)), true);
    }
    for (int i = 0; i < node.childCount(); ++i) {
        DrawTree(*node.GetChild(i));
    }
    if (clips) {
        list_->PopClipRect();
    }
}

void CanvasRenderer::DrawImage(const Image& image) {
    const RectTransform* rect = image.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Packed multiplies by the colour's own alpha again, so that share is divided out first: an
    // effective alpha of 0.4 on a colour of alpha 0.8 gives 0.5, and 0.8 * 0.5 is 0.4 again. The
    // floor avoids dividing by zero for a fully transparent colour.
    const float alpha = image.effectiveAlpha() / std::max(image.color().a, 1e-6f);
    const std::shared_ptr<const Sprite>& sprite = image.sprite();
    const unsigned texture = sprite && !sprite->image().empty() ? textures_.Texture(sprite->image()) : 0;
    // A picture is tinted by the image's colour; without one, the sprite's swatch colour is tinted.
    const Color tint = texture != 0 || !sprite ? image.color() : Tinted(image.color(), sprite->color());
    const ImU32 color = Packed(tint, alpha);
    std::array<Vector2, 4> c = WindowCorners(*rect);
    // Texture corners in the order of the window corners: the image file's first row is its top.
    std::array<Vector2, 4> uv = {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)};
    const Image::FillMethod method = image.fillMethod();
    const bool straight = method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical;
    const bool whole = image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f;
    if (!whole && straight) {
        c = Cut(c, method, image.fillOrigin(), image.fillAmount());
        // The texture corners are cut by the same share, so the picture is revealed part by part
        // instead of being squeezed into the smaller quad.
        uv = Cut(uv, method, image.fillOrigin(), image.fillAmount());
    }
    if (whole || straight) {
        if (texture != 0) {
            list_->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), Im(c[0]),
                                Im(c[1]), Im(c[2]), Im(c[3]), Im(uv[0]), Im(uv[1]), Im(uv[2]), Im(uv[3]),
                                color);
        } else {
            list_->AddQuadFilled(Im(c[0]), Im(c[1]), Im(c[2]), Im(c[3]), color);
        }
        return;
    }
    // Radial fills sweep clockwise from the top; drawn as a fan inside the rectangle's ellipse.
    const Vector2 centre = Lerp(c[0], c[2], 0.5f);
    const float rx = std::abs(c[2].x - c[0].x) / 2.0f;
    const float ry = std::abs(c[0].y - c[2].y) / 2.0f;
    const float sweep = 2.0f * std::numbers::pi_v<float> * image.fillAmount();
    constexpr int kSteps = 48;
    list_->PathLineTo(Im(centre));
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = sweep * static_cast<float>(step) / kSteps;
        // Angle 0 is the top, since y grows downwards and the cosine is subtracted. An amount of
        // 0.25 sweeps a quarter turn and ends at the rightmost point, centre.x + rx.
        list_->PathLineTo(ImVec2(centre.x + rx * std::sin(angle), centre.y - ry * std::cos(angle)));
    }
    list_->PathFillConvex(color);
}

void CanvasRenderer::DrawLabel(const TextMeshProUGUI& label) {
    const RectTransform* rect = label.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const std::array<Vector2, 4> c = WindowCorners(*rect);
    // Window pixels per layout unit: a rectangle 200 wide drawn across 300 pixels gives 1.5, which
    // then scales the glyphs too.
    const float scale = std::abs(c[2].x - c[1].x) / std::max(rect->rect().width, 1e-6f);
    const RichText text = RichText::Parse(label.text(), label.fontSize(), label.color(), label.richText());
    const float alpha = label.effectiveAlpha() / std::max(label.color().a, 1e-6f);
    // An outline as thick as the glyphs' strokes (width 1) reaches about a tenth of the font size out.
    const float outline = label.outlineWidth() * kOutlineReach;
    // Starts with one line, so `back` is valid for the first glyph. The pointers refer into
    // `text`, which must outlive them.
    std::vector<std::vector<const RichText::Glyph*>> lines(1);
    for (const RichText::Glyph& glyph : text.glyphs()) {
        if (glyph.code == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(&glyph);
        }
    }
    const auto width = [&](const RichText::Glyph& glyph) {
        // The advance is measured at the font's base size and rescaled: 10 at FontSize 20 becomes
        // 22.5 for a glyph of size 30 at scale 1.5.
        return font_->GetCharAdvance(static_cast<ImWchar>(glyph.code)) * glyph.size * scale / font_->FontSize;
    };
    const float lineHeight = label.fontSize() * scale * 1.2f;
    // The alignment's number is read as a grid three columns wide, column by remainder and row by
    // quotient: 5 gives column 1.0 and row 0.5, right-aligned and vertically centred.
    const int anchor = static_cast<int>(label.alignment());
    const float column = static_cast<float>(anchor % 3) / 2.0f;
    const float row = static_cast<float>(anchor / 3) / 2.0f;
    const float boxWidth = c[2].x - c[1].x;
    const float boxHeight = c[0].y - c[1].y;
    // Spare height is shared out by row: 100 pixels with two lines of 24 leave 52, so row 0.5
    // starts 26 below the top.
    float y = c[1].y + (boxHeight - lineHeight * static_cast<float>(lines.size())) * row;
    for (const auto& line : lines) {
        float lineWidth = 0.0f;
        for (const RichText::Glyph* glyph : line) {
            lineWidth += width(*glyph);
        }
        float x = c[1].x + (boxWidth - lineWidth) * column;
        for (const RichText::Glyph* glyph : line) {
            char utf8[5] = {};
            ImTextCharToUtf8(utf8, static_cast<unsigned>(glyph->code));
            const float size = glyph->size * scale;
            const ImVec2 at(x, y + lineHeight - size * 1.1f);
            if (outline > 0.0f) {
                DrawOutline(utf8, size, at, outline * size, Packed(label.outlineColor(), alpha));
            }
            list_->AddText(font_, size, at, Packed(glyph->color, alpha), utf8);
            x += width(*glyph);
        }
        y += lineHeight;
    }
}

void CanvasRenderer::DrawOutline(const char* glyph, float size, ImVec2 at, float reach, unsigned color) {
    // Copies of the glyph pushed out in eight directions, under it, make its rim.
    constexpr int kDirections = 8;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
        list_->AddText(font_, size, ImVec2(at.x + reach * std::cos(angle), at.y + reach * std::sin(angle)),
                       color, glyph);
    }
}

std::array<Vector2, 4> CanvasRenderer::WindowCorners(const RectTransform& rect) const {
    const std::array<Vector3, 4> world = rect.GetWorldCorners();
    return {ToWindow(world[0]), ToWindow(world[1]), ToWindow(world[2]), ToWindow(world[3])};
}

Vector2 CanvasRenderer::ToWindow(const Vector3& world) const {
    Vector3 screen = world;
    const Camera* camera = Camera::main();
    // In other render modes the world position already counts as screen pixels; a world-space
    // canvas without a main camera falls back to the same.
    if (canvas_->renderMode() == RenderMode::WorldSpace && camera != nullptr) {
        screen = camera->WorldToScreenPoint(world);
    }
    // Screen y counts up from the bottom and window y down from the top: 1000 on a screen 1080
    // high becomes 80.
    return {screen.x, screenHeight_ - screen.y};
}

}  // namespace platform
