/*
 * Moves content behind a viewport in response to drags, coasting, edge springs and scrollbars. The
 * drag handlers place the content straight from the pointer, while LateUpdate takes over bar
 * moves, settles free content, measures drag speed, reports movement and refreshes the bars. Both
 * paths measure the content in the viewport's space and use CalculateOffset to find how far it has
 * left its edges. The speed gathered during a drag is what carries the content on after the
 * release.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformUtility.h"

namespace platform {

namespace {

// How far content follows a pull past its edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // The result keeps the pull's sign and stays below viewSize: with a view of 100, a pull of 100
    // gives about 35.5 and a pull of 200 about 52.4.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

const RectTransform* ScrollRect::viewRect() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* view = viewRect();
    if (!content_ || view == nullptr) {
        return Rect();
    }
    // Starts inside out, so the first corner replaces both limits. Taking the extremes of all
    // corners also covers rotated or scaled content.
    Vector2 low = Vector2::positiveInfinity();
    Vector2 high = Vector2::negativeInfinity();
    for (const Vector3& corner : content_->GetWorldCorners()) {
        const Vector3 local = view->transform().InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    Rect bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    const Rect viewArea = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewArea.size()[axis] - bounds.size()[axis];
        if (excess > 0.0f) {
            Vector2 position = bounds.position();
            Vector2 size = bounds.size();
            // Content of 60 in a view of 100 with pivot 0.5 has an excess of 40: its low edge
            // moves back by 20 and its size becomes 100. Short content therefore rests against the
            // view according to its pivot.
            position[axis] -= excess * content_->pivot()[axis];
            size[axis] = viewArea.size()[axis];
            bounds = Rect(position, size);
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted || !content_) {
        return offset;
    }
    const Rect bounds = contentBounds();
    const Rect view = viewBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        // The offset is the shift that brings a strayed edge back. With a view from 0 to 100,
        // content from 10 to 210 gives -10, and content from -150 to 50 gives 50. The small
        // tolerance ignores rounding errors.
        const float minOffset = view.min()[axis] - (bounds.min()[axis] + delta[axis]);
        const float maxOffset = view.max()[axis] - (bounds.max()[axis] + delta[axis]);
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content_->anchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    content_->set_anchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect bounds = contentBounds();
    const Rect view = viewBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0f) {
        return view.min()[axis] > bounds.min()[axis] ? 1.0f : 0.0f;
    }
    // Content 300 long whose low edge is 50 below that of a view of 100 gives 50 / 200 = 0.25.
    return (view.min()[axis] - bounds.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) {
        return;
    }
    const Rect bounds = contentBounds();
    const Rect view = viewBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's.
    const float wantedMin = view.min()[axis] - value * hidden;
    Vector2 position = content_->anchoredPosition();
    position[axis] += wantedMin - bounds.min()[axis];
    content_->set_anchoredPosition(position);
    // Stops this axis, or leftover speed would carry the content off the position just set.
    velocity_[axis] = 0.0f;
}

void ScrollRect::set_normalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

bool ScrollRect::LocalCursor(Vector2 screenPoint, Vector2& local) const {
    const RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screenPoint, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // A press halts coasting even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_ ||
        !LocalCursor(eventData.pressPosition, pointerStartLocalCursor_)) {
        return;
    }
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 cursor;
    if (!dragging_ || !content_ || !LocalCursor(eventData.position, cursor)) {
        return;
    }
    // Worked out from the start of the drag rather than the previous event, so corrections at the
    // edges do not add up.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Rect view = viewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The full offset has already put the content back at its edge; subtracting the
                // damped part lets it stray again. A pull of 100 past the edge of a view of 100
                // leaves it about 35.5 out.
                position[axis] -= RubberDelta(offset[axis], view.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // Keeps the view from still dragging or coasting when it is enabled again.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

Vector2 ScrollRect::Settle(Vector2 position, Vector2 offset, float deltaTime) {
    for (int axis = 0; axis < 2; ++axis) {
        // An axis past its edge springs back instead of coasting; the others coast or stop.
        if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = velocity_[axis];
            position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                               elasticity_, Mathf::Infinity, deltaTime);
            velocity_[axis] = Mathf::Abs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia_) {
            // Raising the rate to the elapsed time makes the slowdown independent of frame rate:
            // at 0.135, a speed of 1000 falls to 135 after one second, however many frames that
            // takes.
            velocity_[axis] *= Mathf::Pow(decelerationRate_, deltaTime);
            velocity_[axis] = Mathf::Abs(velocity_[axis]) < 1.0f ? 0.0f : velocity_[axis];
            position[axis] += velocity_[axis] * deltaTime;
        } else {
            velocity_[axis] = 0.0f;
        }
    }
    if (movementType_ == MovementType::Clamped) {
        // Checked after the move, so coasting cannot carry clamped content past an edge.
        position += CalculateOffset(position - content_->anchoredPosition());
    }
    return position;
}

void ScrollRect::LateUpdate() {
    const float deltaTime = Time::unscaledDeltaTime();
    if (!content_ || deltaTime <= 0.0f) {
        return;
    }
    // Must come before UpdateScrollbars, which overwrites the bar values that reveal a player's
    // move.
    FollowScrollbars();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        SetContentAnchoredPosition(Settle(content_->anchoredPosition(), offset, deltaTime));
    }
    const Vector2 position = content_->anchoredPosition();
    if (dragging_ && inertia_) {
        // Blends towards this frame's speed, by a fifth for a frame of 0.02 seconds, so one uneven
        // frame does not decide the release speed. It needs previousPosition_ from the last frame,
        // which is replaced just below.
        velocity_ = Vector2::Lerp(velocity_, (position - previousPosition_) / deltaTime, deltaTime * 10.0f);
    }
    if (position != previousPosition_) {
        previousPosition_ = position;
        onValueChanged_.Invoke(normalizedPosition());
    }
    UpdateScrollbars();
}

void ScrollRect::FollowScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        const Scrollbar* bar = scrollbars_[static_cast<std::size_t>(axis)].Get();
        // A negative entry means the bar has not been given a value yet, so its initial value does
        // not move the content.
        if (bar != nullptr && shownOnScrollbars_[static_cast<std::size_t>(axis)] >= 0.0f &&
            bar->value() != shownOnScrollbars_[static_cast<std::size_t>(axis)]) {
            StopMovement();
            SetNormalizedPosition(bar->value(), axis);
        }
    }
}

void ScrollRect::UpdateScrollbars() {
    const Rect bounds = contentBounds();
    const Rect view = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const auto index = static_cast<std::size_t>(axis);
        Scrollbar* bar = scrollbars_[index].Get();
        if (bar == nullptr) {
            continue;
        }
        const float extent = bounds.size()[axis];
        // Content 200 long in a view of 100 gives a handle of half the bar; empty content fills
        // it.
        bar->set_size(extent > 0.0f ? view.size()[axis] / extent : 1.0f);
        // Clamped as the bar clamps its own value. Otherwise an elastic overshoot to 1.1 would
        // differ from the bar's 1 and look like a player's move in the next frame.
        shownOnScrollbars_[index] = Mathf::Clamp01(NormalizedPosition(axis));
        bar->SetValueWithoutNotify(shownOnScrollbars_[index]);
    }
}

void ScrollRect::Serialize(FieldVisitor& visitor) {
    visitor.Field("content", content_);
    visitor.Field("viewport", viewport_);
    visitor.Field("horizontal", horizontal_);
    visitor.Field("vertical", vertical_);
    visitor.Field("movementType", movementType_);
    visitor.Field("elasticity", elasticity_);
    visitor.Field("inertia", inertia_);
    visitor.Field("decelerationRate", decelerationRate_);
    visitor.Field("horizontalScrollbar", scrollbars_[0]);
    visitor.Field("verticalScrollbar", scrollbars_[1]);
    visitor.Field("onValueChanged", onValueChanged_);
}

}  // namespace platform
