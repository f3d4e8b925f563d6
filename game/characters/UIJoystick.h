#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"

// The on-screen joystick that steers the avatar.
class UIJoystick : public TALMERIX::Singleton<UIJoystick> {
public:
    // The stick's base area.
    platform::Ref<platform::RectTransform> bgGroundRect;
    // The stick's knob.
    platform::Ref<platform::RectTransform> handle;
    // The joystick's graphic, found on its own object.
    platform::Ref<platform::Image> image;
    // How far the knob travels from the centre, in the base's units.
    float handleRange = 100.0f;
    // A drag is in progress.
    bool isDragging = false;
    // The joystick accepts drags.
    bool isjoyStickMove = true;

    void Awake() override;
    // Lets the joystick accept drags, or not; either way a drag in progress ends and the knob recentres.
    void MoveStick(bool OnOff);

    void Serialize(platform::FieldVisitor& visitor) override;
};
