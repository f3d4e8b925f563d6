/*
 * Turns a pointer position into a value and a value into handle anchors. Presses and drags reach
 * Set through UpdateDrag, while a scroll view can set the value without raising the event. Changes
 * to value, size, direction or handle made through the setters redraw the handle by way of
 * UpdateVisuals.
 */
#include "platform/ui/widgets/Scrollbar.h"

#include <optional>

#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/maths/Mathf.h"

namespace platform {

void Scrollbar::set_size(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::set_direction(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::set_handleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    const float next = Mathf::Clamp01(value);
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData.position);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    UpdateDrag(eventData.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag follow the pointer at once, without a minimum distance.
    eventData.useDragThreshold = false;
}

void Scrollbar::UpdateDrag(Vector2 screenPoint) {
    const RectTransform* track = handleRect_ ? handleRect_->parentRect() : nullptr;
    // A full-size handle has no room to move, and the division below would be by zero.
    if (!TakesInput() || track == nullptr || size_ >= 1.0f) {
        return;
    }
    if (const std::optional<float> fraction = Slider::FractionAlong(*track, screenPoint, direction_)) {
        // Half the handle is taken off to centre it: with size 0.2, a pointer at 0.5 gives 0.4 /
        // 0.8 = 0.5. Set clamps results beyond either end.
        set_value((*fraction - size_ * 0.5f) / (1.0f - size_));
    }
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (handle == nullptr) {
        return;
    }
    const int i = Slider::AxisOf(direction_);
    const float start = value_ * (1.0f - size_);
    Vector2 low = handle->anchorMin();
    Vector2 high = handle->anchorMax();
    // Value 0.25 with size 0.2 starts at 0.2 and spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    low[i] = Slider::IsReversed(direction_) ? 1.0f - start - size_ : start;
    high[i] = low[i] + size_;
    handle->set_anchorMin(low);
    handle->set_anchorMax(high);
}

void Scrollbar::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("value", value_);
    visitor.Field("size", size_);
    visitor.Field("direction", direction_);
    visitor.Field("handleRect", handleRect_);
    visitor.Field("onValueChanged", onValueChanged_);
    // The visitor reaches the fields directly, past the setters' clamping, so the range is
    // restored here.
    value_ = Mathf::Clamp01(value_);
    size_ = Mathf::Clamp01(size_);
}

}  // namespace platform
