#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/toast/SimpleToastMessageItemView.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Util::STM {

// The toast's canvas on the root of the template "SimpleToastMessageView": it places the toast and sorts
// it above the game, and hands messages to the toast itself.
class SimpleToastMessageView : public platform::Behaviour {
public:
    // The rectangle that positions the toast.
    platform::Ref<platform::RectTransform> _rtfAlign;
    // The toast.
    platform::Ref<SimpleToastMessageItemView> _itemView;

    // Moves the alignment rectangle to where the template placed it plus `posOffset`, and sets up the
    // toast's background and font.
    void Init(platform::Vector2 posOffset, const std::shared_ptr<const platform::Sprite>& bgSprite,
              platform::Color bgColor, const std::string& fontAsset, const std::string& fontMaterial);
    // Sorting order of the view's canvas; nothing without one.
    void SetSortingOrder(int order);
    // Shows `message` on the toast.
    void Show(const std::string& message, SimpleToastMessageItemView::DoneCallback doneCallback);
    // Sets the toast's font.
    void SetFont(const std::string& fontAsset, const std::string& fontMaterial);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The alignment rectangle's anchored position before the first offset.
    std::optional<platform::Vector2> _orgAlignPos;
    // The view's canvas, looked up on first use.
    platform::Ref<platform::Canvas> _canvas;
};

}  // namespace Orrivane::Util::STM
