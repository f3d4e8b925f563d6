/*
 * Turns one height, that of the scroll view the shop hands over, into sizes for a card and its
 * parts. Showing the card starts a task that waits a frame and then runs the sizing pass. The pass
 * works from the outside in: the card first, then the parts measured from the card, then each buy
 * button's icon and label measured from that button. Each step reads back the size the step before
 * it has set, so the order matters.
 */
#include "game/interface/skins/shop/UIShopContentsAutoSizer.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace TALMERIX::UI {

namespace {

using Axis = platform::RectTransform::Axis;

// Gives `rect` the size (width, height) and rebuilds its layout at once; nothing for a missing one.
void Size(platform::RectTransform* rect, float width, float height) {
    if (rect == nullptr) {
        return;
    }
    // Both axes are set before the rebuild, so callers that read the rectangle next work from the
    // new size.
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void UIShopContentsAutoSizer::OnEnable() {
    StartTask([this]() -> platform::Task<void> {
        co_await platform::Tasks::NextFrame();
        SellReSizing();
    }).Forget();
}

void UIShopContentsAutoSizer::SellReSizing() {
    // A card the shop has not placed yet (one the pool made ahead) has no carousel to fit.
    if (!parentRect) {
        return;
    }
    auto* card = gameObject().GetComponent<platform::RectTransform>();
    if (card == nullptr) {
        platform::Log::Warning("[UIShopContentsAutoSizer] the card has no rectangle to fit");
        return;
    }
    const float parentHeight = parentRect->rect().height;
    // A scroll view 900 high gives a card of 300 by 900, the basis of the numbers below.
    Size(card, parentHeight * 0.33333334f, parentHeight);
    const float w = card->rect().width;
    const float h = card->rect().height;
    // The height is capped by the card's own, so the picture stays inside a low, wide card. At 300
    // by 900 it becomes 255 by about 307.
    Size(contentsImage.Get(), 0.85f * w, 0.85f * std::min(w / kPictureRatio, h));
    const float select = 0.35f * std::min(w, h);
    Size(selectBTN.Get(), select, select);
    for (std::size_t k = 0; k < buyRecttransforms.size(); ++k) {
        SizeBuyButton(k, w, h);
    }
    // The largest lock shape that fits the card is found first, then a quarter of it is used:
    // about 75 by 92 on a 300 by 900 card.
    const float lock = std::min(w / kLockRatio, h);
    Size(lockImg.Get(), kLockRatio * lock * 0.25f, 0.25f * lock);
}

void UIShopContentsAutoSizer::SizeBuyButton(std::size_t k, float w, float h) {
    platform::RectTransform* button = buyRecttransforms[k].Get();
    if (button == nullptr) {
        return;
    }
    // A 300 by 900 card gives a button of 270 by 135, so s is 135 and the icon a square of 67.5.
    Size(button, 0.9f * w, 0.9f * std::min(0.5f * w, h));
    const float s = std::min(button->rect().width, button->rect().height);
    // The three lists are matched by index, and a shorter icon or label list just leaves that part
    // unsized.
    if (k < buyInsideImg.size()) {
        Size(buyInsideImg[k].Get(), 0.5f * s, 0.5f * s);
    }
    platform::TextMeshProUGUI* label = k < buyInsideTextRect.size() ? buyInsideTextRect[k].Get() : nullptr;
    auto* labelRect =
        label != nullptr ? label->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (labelRect == nullptr) {
        return;
    }
    Size(labelRect, 0.9f * s, 0.6f * s);
    // The second pass replaces only the width, fitting it to the text once the height is settled.
    Size(labelRect, label->preferredWidth(), labelRect->rect().height);
}

void UIShopContentsAutoSizer::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("contentsImage", contentsImage);
    visitor.Field("selectBTN", selectBTN);
    visitor.Field("moneyBTN", moneyBTN);
    visitor.Field("passTicketBTN", passTicketBTN);
    visitor.Field("videoBTN", videoBTN);
    visitor.Field("lockImg", lockImg);
    visitor.Field("buyRecttransforms", buyRecttransforms);
    visitor.Field("buyInsideImg", buyInsideImg);
    visitor.Field("buyInsideTextRect", buyInsideTextRect);
}

}  // namespace TALMERIX::UI
