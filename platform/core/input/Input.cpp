/*
 * Queues input events and turns them into the state of one frame. The feeding methods just append;
 * BeginFrame clears the last frame's presses and releases, runs the queue through Apply in order
 * and rebuilds the touch list. Held keys, axes and fingers last until an event or Reset changes
 * them.
 */
#include "platform/core/input/Input.h"

#include <algorithm>

namespace platform {

float Input::GetAxisRaw(const std::string& name) {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0.0f : found->second;
}

void Input::PointerDown(const Vector2& screenPoint) {
    queued_.push_back({Kind::Down, screenPoint, {}, 0.0f});
}

void Input::PointerMove(const Vector2& screenPoint) {
    queued_.push_back({Kind::Move, screenPoint, {}, 0.0f});
}

void Input::PointerUp(const Vector2& screenPoint) {
    queued_.push_back({Kind::Up, screenPoint, {}, 0.0f});
}

void Input::SetAxis(const std::string& name, float value) {
    queued_.push_back({Kind::Axis, {}, name, std::clamp(value, -1.0f, 1.0f)});
}

void Input::SetKey(const std::string& key, bool held) {
    // The number doubles as the held flag; Apply takes anything above 0 as a press.
    queued_.push_back({Kind::Key, {}, key, held ? 1.0f : 0.0f});
}

void Input::FingerDown(int fingerId, const Vector2& screenPoint) {
    // The id travels in the event's float and is cast back in Apply, which is exact for ids up to
    // 16777216.
    queued_.push_back({Kind::FingerDown, screenPoint, {}, static_cast<float>(fingerId)});
}

void Input::FingerUp(int fingerId) {
    queued_.push_back({Kind::FingerUp, {}, {}, static_cast<float>(fingerId)});
}

void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keysDown_.clear();
    keysUp_.clear();
    const bool wasDown = pointerDown_;
    // Movement is measured from here. Apply resets it to the point of a press, so with the pointer
    // last at x 100, a press at 500 and a move to 510 give a delta of 10, not 410.
    Vector2 previous = pointer_;
    std::vector<Event> events;
    events.swap(queued_);
    for (const Event& event : events) {
        Apply(event, previous);
    }
    touches_.clear();
    // A press and release within one frame leave the pointer up but still make one touch. The
    // release is tested first, so its phase is Ended.
    if (pointerDown_ || releasedThisFrame_) {
        Touch touch;
        touch.position = pointer_;
        touch.deltaPosition = pointer_ - previous;
        if (releasedThisFrame_) {
            touch.phase = TouchPhase::Ended;
        } else if (pressedThisFrame_ || !wasDown) {
            touch.phase = TouchPhase::Began;
        } else {
            touch.phase =
                touch.deltaPosition.sqrMagnitude() > 0.0f ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches_.push_back(touch);
    }
    for (auto& [fingerId, finger] : fingers_) {
        // These names refer into the map, so clearing `began` below makes the finger Stationary
        // from the next frame on.
        auto& [position, began] = finger;
        touches_.push_back({.fingerId = fingerId,
                            .position = position,
                            .deltaPosition = Vector2(),
                            .phase = began ? TouchPhase::Began : TouchPhase::Stationary});
        began = false;
    }
}

void Input::Apply(const Event& event, Vector2& previous) {
    switch (event.kind) {
        case Kind::Down:
            pointerDown_ = true;
            pressedThisFrame_ = true;
            pointer_ = event.point;
            previous = event.point;
            break;
        case Kind::Move:
            pointer_ = event.point;
            break;
        case Kind::Up:
            pointerDown_ = false;
            releasedThisFrame_ = true;
            pointer_ = event.point;
            break;
        case Kind::Axis:
            axes_[event.name] = event.value;
            break;
        case Kind::Key:
            // A key pressed and released in one frame ends up in both the down and up sets, but
            // not among the held keys.
            if (event.value > 0.0f) {
                keysDown_.insert(event.name);
                keysHeld_.insert(event.name);
            } else {
                keysUp_.insert(event.name);
                keysHeld_.erase(event.name);
            }
            break;
        case Kind::FingerDown:
            // A second press with the same id replaces the finger's position and counts as begun
            // again.
            fingers_[static_cast<int>(event.value)] = {event.point, true};
            break;
        case Kind::FingerUp:
            fingers_.erase(static_cast<int>(event.value));
            break;
    }
}

void Input::Reset() {
    // Events still waiting are dropped too, so nothing fed before a reset shows up in the next
    // frame.
    queued_.clear();
    pointer_ = Vector2();
    pointerDown_ = pressedThisFrame_ = releasedThisFrame_ = false;
    touches_.clear();
    fingers_.clear();
    axes_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
}

}  // namespace platform
