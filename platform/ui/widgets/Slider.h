#pragma once

#include <optional>

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Selectable.h"

namespace platform {

// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill and
// handle rectangles follow the value.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // The range the value lies in.
    float minValue() const { return minValue_; }
    void set_minValue(float value);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float value);
    // Values snap to whole numbers while set.
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool value);
    // The value, kept within the range; a new value raises onValueChanged.
    float value() const { return value_; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range.
    float normalizedValue() const;
    void set_normalizedValue(float fraction);
    // Which way the value grows.
    Direction direction() const { return direction_; }
    void set_direction(Direction direction);
    // The rectangle stretched from the start to the value.
    Ref<RectTransform> fillRect() const { return fillRect_; }
    void set_fillRect(RectTransform* rect);
    // The rectangle placed at the value.
    Ref<RectTransform> handleRect() const { return handleRect_; }
    void set_handleRect(RectTransform* rect);
    // Raised with the new value.
    Event<float>& onValueChanged() { return onValueChanged_; }

    // The axis a direction runs along (0 across, 1 up) and whether it runs against it.
    static int AxisOf(Direction direction);
    static bool IsReversed(Direction direction);
    // The fraction of `track` at a screen point, along `direction` and clamped to 0-1; nothing when the
    // point misses the track's plane or the track has no length.
    static std::optional<float> FractionAlong(const RectTransform& track, Vector2 screenPoint,
                                              Direction direction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }
    void Serialize(FieldVisitor& visitor) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateDrag(Vector2 screenPoint);
    void UpdateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
};

}  // namespace platform
