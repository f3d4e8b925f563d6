#pragma once

#include <array>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Vector2Json.h"
#include "platform/ui/widgets/Scrollbar.h"

namespace platform {

// A view that drags its content inside a viewport, coasts after a release and springs back (Elastic) or
// stops (Clamped) at the content's edges. Positions are normalised: 0 shows the content's left or bottom
// edge, 1 its right or top edge. Runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // What scrolls.
    Ref<RectTransform> content() const { return content_; }
    void set_content(RectTransform* content) { content_ = Ref<RectTransform>(content); }
    // The window it scrolls in; the view's own rectangle when unset.
    Ref<RectTransform> viewport() const { return viewport_; }
    void set_viewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }
    // The axes it scrolls along.
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool value) { vertical_ = value; }
    // What happens at the content's edges.
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType type) { movementType_ = type; }
    // Seconds an elastic overshoot takes to settle.
    float elasticity() const { return elasticity_; }
    void set_elasticity(float seconds) { elasticity_ = seconds; }
    // Whether it coasts after a release.
    bool inertia() const { return inertia_; }
    void set_inertia(bool value) { inertia_ = value; }
    // The share of the speed left after one second of coasting.
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float rate) { decelerationRate_ = rate; }
    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void set_velocity(Vector2 velocity) { velocity_ = velocity; }
    // Both normalised positions.
    Vector2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void set_normalizedPosition(Vector2 position);
    // One normalised position each.
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Bars that show and set the position along each axis: the view sets their size and value as it
    // scrolls, and a bar moved by the player scrolls the view.
    Ref<Scrollbar> horizontalScrollbar() const { return scrollbars_[0]; }
    void set_horizontalScrollbar(Scrollbar* bar) { scrollbars_[0] = Ref<Scrollbar>(bar); }
    Ref<Scrollbar> verticalScrollbar() const { return scrollbars_[1]; }
    void set_verticalScrollbar(Scrollbar* bar) { scrollbars_[1] = Ref<Scrollbar>(bar); }
    // Raised with the normalised position whenever the content moved in a frame.
    Event<Vector2>& onValueChanged() { return onValueChanged_; }
    // Stops coasting.
    void StopMovement() { velocity_ = Vector2::zero(); }
    // Whether a drag is under way.
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Serialize(FieldVisitor& visitor) override;

private:
    const RectTransform* viewRect() const;
    Rect viewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size about the content's
    // pivot when it is smaller.
    Rect contentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(Vector2 screenPoint, Vector2& local) const;
    Vector2 Settle(Vector2 position, Vector2 offset, float deltaTime);
    // A bar the player moved since the last frame scrolls the view; then both bars show the view.
    void FollowScrollbars();
    void UpdateScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    // The horizontal and the vertical bar, and the value each was last given.
    std::array<Ref<Scrollbar>, 2> scrollbars_;
    std::array<float, 2> shownOnScrollbars_{-1.0f, -1.0f};
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Event<Vector2> onValueChanged_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
};

}  // namespace platform
