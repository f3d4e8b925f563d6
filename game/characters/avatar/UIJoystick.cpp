/*
 * Turns pointer events into a knob offset and a drag flag, which the avatar's movement reads each
 * frame through OneDir and isDragging. A press places the base, drags move the knob and start the
 * walking pose, and a release undoes both. MoveStick does the same reset from outside when a move
 * request is served. While the avatar is on an attraction, the three pointer handlers do nothing.
 */
#include "game/characters/avatar/UIJoystick.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/RectTransformUtility.h"

using TALMERIX::Component::Players::Player;

namespace {

constexpr float kTooShort = 0.00001f;

// The avatar's column, when the avatar has one.
TALMERIX::Component::Stackable::ObjShaker* Column() {
    Player* avatar = Player::Existing();
    return avatar != nullptr ? avatar->objShaker.Get() : nullptr;
}

}  // namespace

platform::Vector2 UIJoystick::KnobPosition(platform::Vector2 localPoint, float range) {
    const float length = localPoint.magnitude();
    if (length < range) {
        return localPoint;
    }
    // With range 100, the point (300, 400) has length 500 and is scaled by 0.2 to (60, 80). The
    // length test avoids dividing by zero when the range is 0.
    return length > kTooShort ? localPoint * (range / length) : platform::Vector2(0.0f, 0.0f);
}

void UIJoystick::Awake() {
    Singleton::Awake();
    image = gameObject().GetComponent<platform::Image>();
}

void UIJoystick::MoveStick(bool OnOff) {
    isjoyStickMove = OnOff;
    if (image) {
        image->set_enabled(OnOff);
    }
    isDragging = false;
    // Requests can be served in a scene without an avatar, so its absence is allowed.
    if (Player* avatar = Player::Existing()) {
        avatar->StopMoveing();
    }
    RecentreKnob();
}

platform::Vector3 UIJoystick::OneDir() const {
    if (!handle) {
        return platform::Vector3::zero();
    }
    const platform::Vector2 knob = handle->anchoredPosition();
    const float length = knob.magnitude();
    if (length <= kTooShort) {
        return platform::Vector3::zero();
    }
    // The screen's y becomes the ground's z: knob (60, 80) gives (0.6, 0, 0.8). Distance from the
    // centre is lost, so a small push steers like a full one.
    return {knob.x / length, 0.0f, knob.y / length};
}

void UIJoystick::OnPointerDown(platform::PointerEventData& eventData) {
    if (AvatarOnAttraction()) {
        return;
    }
    if (handle && handle->transform().parent() != nullptr) {
        // Moving the base under the finger makes the following drags count from the touch point.
        handle->transform().parent()->set_position({eventData.position.x, eventData.position.y, 0.0f});
    }
    if (auto* column = Column()) {
        column->SetAngle();
    }
}

void UIJoystick::OnDrag(platform::PointerEventData& eventData) {
    if (!isjoyStickMove || AvatarOnAttraction()) {
        return;
    }
    // Set before the conversion below; if that fails, the knob keeps its place and the avatar
    // walks on in the last direction.
    isDragging = true;
    if (Player* avatar = Player::Existing()) {
        avatar->StartMoving();
    }
    platform::Vector2 local;
    if (bgGroundRect && handle &&
        platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*bgGroundRect, eventData.position,
                                                                           local)) {
        handle->set_anchoredPosition(KnobPosition(local, handleRange));
    }
}

void UIJoystick::OnPointerUp(platform::PointerEventData& /*eventData*/) {
    // A release during a ride is ignored here; the move requests served after the ride end the
    // drag through MoveStick.
    if (AvatarOnAttraction()) {
        return;
    }
    isDragging = false;
    if (Player* avatar = Player::Existing()) {
        avatar->StopMoveing();
    }
    if (auto* column = Column()) {
        column->SetInit();
    }
    RecentreKnob();
}

bool UIJoystick::AvatarOnAttraction() {
    const Player* avatar = Player::Existing();
    return avatar != nullptr && avatar->playerAllStop;
}

void UIJoystick::RecentreKnob() {
    if (handle) {
        handle->set_anchoredPosition({0.0f, 0.0f});
    }
}

// The drag flags are left out and start from their defaults; image is found in Awake.
void UIJoystick::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("bgGroundRect", bgGroundRect);
    visitor.Field("handle", handle);
    visitor.Field("handleRange", handleRange);
}
