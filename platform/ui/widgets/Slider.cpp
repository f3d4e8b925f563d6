/*
 * Turns presses, drags and property changes into one stored value and lays out the fill and handle
 * by moving their anchors. A pointer event goes through UpdateDrag, which makes a fraction of the
 * screen point, then through set_normalizedValue to Set, where the value is clamped, drawn and
 * announced. Serialize clamps the value itself, so loading raises no event and leaves the drawing
 * to OnEnable or a later setter.
 */
#include "platform/ui/widgets/Slider.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

void Slider::set_minValue(float value) {
    minValue_ = value;
    // Sending the current value through Set again fits it to the new range: with 0.2 stored, a
    // minimum of 0.5 stores 0.5 and notifies.
    Set(value_, true);
}

void Slider::set_maxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::set_direction(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::set_fillRect(RectTransform* rect) {
    fillRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* rect) {
    handleRect_ = Ref<RectTransform>(rect);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The bounds are sorted first, so a range given backwards still clamps: minimum 10 and maximum
    // 0 turn 12 into 10.
    const float clamped =
        Mathf::Clamp(value, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::set_normalizedValue(float fraction) {
    set_value(Mathf::Lerp(minValue_, maxValue_, fraction));
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value is unchanged, because the range may have moved: value 1 fills a 0-1
    // slider but only half of a 0-2 one.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged_.Invoke(value_);
    }
}

int Slider::AxisOf(Direction direction) {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed(Direction direction) {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

std::optional<float> Slider::FractionAlong(const RectTransform& track, Vector2 screenPoint,
                                           Direction direction) {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, screenPoint, local)) {
        return std::nullopt;
    }
    const Rect area = track.rect();
    const int i = AxisOf(direction);
    const float length = area.size()[i];
    if (length <= 0.0f) {
        return std::nullopt;
    }
    // Measured from the rectangle's low edge, which need not be 0: with an edge at -50 and length
    // 100, local 25 gives 0.75, or 0.25 when reversed.
    const float fraction = Mathf::Clamp01((local[i] - area.position()[i]) / length);
    return IsReversed(direction) ? 1.0f - fraction : fraction;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    // The handle and fill are anchored as fractions of their parent, so the point is measured
    // against that same parent; the slider's own rectangle serves when neither has one.
    const RectTransform* track = handleRect_ && handleRect_->parentRect() ? handleRect_->parentRect()
                                 : fillRect_ && fillRect_->parentRect()   ? fillRect_->parentRect()
                                                                          : GetComponent<RectTransform>();
    if (!TakesInput() || track == nullptr) {
        return;
    }
    if (const std::optional<float> fraction = FractionAlong(*track, screenPoint, direction_)) {
        set_normalizedValue(*fraction);
    }
}

void Slider::UpdateVisuals() {
    const int i = AxisOf(direction_);
    const bool reversed = IsReversed(direction_);
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 low = fill->anchorMin();
        Vector2 high = fill->anchorMax();
        // Only the sliding axis changes. At fraction 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        low[i] = reversed ? 1.0f - fraction : 0.0f;
        high[i] = reversed ? 1.0f : fraction;
        fill->set_anchorMin(low);
        fill->set_anchorMax(high);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 at = handle->anchorMin();
        at[i] = reversed ? 1.0f - fraction : fraction;
        handle->set_anchorMin(at);
        handle->set_anchorMax(at);
    }
}

void Slider::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("minValue", minValue_);
    visitor.Field("maxValue", maxValue_);
    visitor.Field("wholeNumbers", wholeNumbers_);
    visitor.Field("value", value_);
    visitor.Field("direction", direction_);
    visitor.Field("fillRect", fillRect_);
    visitor.Field("handleRect", handleRect_);
    visitor.Field("onValueChanged", onValueChanged_);
    // Must follow the range and whole-number fields, since Clamp uses them: a value of 5 read with
    // a range of 0-1 becomes 1.
    value_ = Clamp(value_);
}

}  // namespace platform
