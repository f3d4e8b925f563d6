/*
 * Draws an image through a material whose stencil test is inverted, and can stretch that image
 * over its whole canvas.
 */
#include "game/data/components/CutoutMaskUI.h"

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace {

// The stencil comparison "not equal".
constexpr float kStencilNotEqual = 6.0f;

}  // namespace

std::shared_ptr<const platform::Material> CutoutMaskUI::materialForRendering() const {
    // The base material is copied because changing it in place would also affect whatever else
    // draws with it.
    auto cutout = std::make_shared<platform::Material>(*Image::materialForRendering());
    cutout->SetFloat("_StencilComp", kStencilNotEqual);
    return cutout;
}

void CutoutMaskUI::SetToCanvasSize() {
    platform::Canvas* on = canvas();
    if (on == nullptr) {
        return;
    }
    const platform::RectTransform& area = platform::RectTransform::Of(on->gameObject());
    platform::RectTransform& rect = rectTransform();
    // The pivot is centred first because the position set at the end places the pivot, which then
    // lands on the canvas's position.
    rect.set_pivot({0.5f, 0.5f});
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, area.rect().width);
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, area.rect().height);
    transform().set_position(on->transform().position());
}
