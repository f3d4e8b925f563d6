/*
 * Places and sorts the toast's canvas itself and forwards text and fonts to the item view, which
 * does the animation.
 */
#include "framework/ui/toast/SimpleToastMessageView.h"

#include <utility>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::Util::STM {

void SimpleToastMessageView::Init(platform::Vector2 posOffset,
                                  const std::shared_ptr<const platform::Sprite>& bgSprite,
                                  platform::Color bgColor, const std::string& fontAsset,
                                  const std::string& fontMaterial) {
    if (_rtfAlign) {
        // The template's position is stored once, so repeated calls do not add up: from (0, 100)
        // with offset (0, 20), a second Init gives (0, 120) again, not (0, 140).
        if (!_orgAlignPos) {
            _orgAlignPos = _rtfAlign->anchoredPosition();
        }
        _rtfAlign->set_anchoredPosition(*_orgAlignPos + posOffset);
    }
    if (_itemView) {
        _itemView->Init(bgSprite, bgColor, fontAsset, fontMaterial);
    }
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    // The lookup is on this view's own object and is repeated at each call until a canvas is
    // found.
    if (!_canvas) {
        _canvas = gameObject().GetComponent<platform::Canvas>();
    }
    if (_canvas) {
        _canvas->set_sortingOrder(order);
    }
}

void SimpleToastMessageView::Show(const std::string& message,
                                  SimpleToastMessageItemView::DoneCallback doneCallback) {
    // Without an item view the message is dropped and its callback never runs.
    if (_itemView) {
        _itemView->Show(message, std::move(doneCallback));
    }
}

void SimpleToastMessageView::SetFont(const std::string& fontAsset, const std::string& fontMaterial) {
    if (_itemView) {
        _itemView->SetFont(fontAsset, fontMaterial);
    }
}

void SimpleToastMessageView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_rtfAlign", _rtfAlign);
    visitor.Field("_itemView", _itemView);
}

}  // namespace Orrivane::Util::STM
