/*
 * Applies a move request to the stick: accepting or refusing drags also clears the current drag,
 * the avatar's moving flag and the knob's offset.
 */
#include "game/characters/UIJoystick.h"

#include "game/characters/Player.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

void UIJoystick::Awake() {
    Singleton::Awake();
    image = gameObject().GetComponent<platform::Image>();
}

void UIJoystick::MoveStick(bool OnOff) {
    isjoyStickMove = OnOff;
    if (image) {
        // Only the graphic is switched, so the object stays active and a later request can bring
        // it back.
        image->set_enabled(OnOff);
    }
    isDragging = false;
    TALMERIX::Component::Players::Player::Instance().StopMoveing();
    if (handle) {
        handle->set_anchoredPosition({0.0f, 0.0f});
    }
}

void UIJoystick::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("bgGroundRect", bgGroundRect);
    visitor.Field("handle", handle);
    visitor.Field("handleRange", handleRange);
}
