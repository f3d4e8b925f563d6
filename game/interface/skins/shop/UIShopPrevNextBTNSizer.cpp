/*
 * Each time the arrow is shown, it measures its parent and moves one of its own edges by half that
 * width.
 */
#include "game/interface/skins/shop/UIShopPrevNextBTNSizer.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::UI {

void UIShopPrevNextBTNSizer::OnEnable() {
    Resize();
}

void UIShopPrevNextBTNSizer::Resize() {
    auto* button = gameObject().GetComponent<platform::RectTransform>();
    const platform::RectTransform* parent = button != nullptr ? button->parentRect() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // With a parent 1000 wide, the next button gets a left offset of 500 and the previous button a
    // right offset of -500. The y offsets are passed back unchanged, so the height stays.
    const float half = parent->rect().width / 2.0f;
    if (btnType == BTNType::Next) {
        button->set_offsetMin({half, button->offsetMin().y});
    } else {
        button->set_offsetMax({-half, button->offsetMax().y});
    }
}

void UIShopPrevNextBTNSizer::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("btnType", btnType);
}

}  // namespace TALMERIX::UI
