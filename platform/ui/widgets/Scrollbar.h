#pragma once

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Slider.h"

namespace platform {

// A bar whose handle shows which part of a scroll view's content is in sight: `size` is the share in
// sight, `value` (0 to 1) where it is. A scroll view bound to the bar (ScrollRect::set_verticalScrollbar)
// sets both as it scrolls; pressing or dragging along the bar scrolls the view.
class Scrollbar final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = Slider::Direction;

private:
    float value_ = 0.0f;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;

public:
    // Where the handle is, 0 to 1; a new value raises onValueChanged.
    float value() const { return value_; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's share of the bar, 0 to 1.
    float size() const { return size_; }
    void set_size(float size);
    // Which way the value grows.
    Direction direction() const { return direction_; }
    void set_direction(Direction direction);
    // The rectangle that shows the handle; its parent is the bar's track.
    Ref<RectTransform> handleRect() const { return handleRect_; }
    void set_handleRect(RectTransform* rect);
    // Raised with the new value.
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    void Set(float value, bool notify);
    // Centres the handle under the pointer, as far as the track allows.
    void UpdateDrag(Vector2 screenPoint);
    void UpdateVisuals();
};

}  // namespace platform
