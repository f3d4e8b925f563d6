#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"

// The on-screen joystick that steers the avatar: the base jumps to the touch, the knob follows the finger
// within its range, and the knob's direction is where the avatar walks.
class UIJoystick : public TALMERIX::Singleton<UIJoystick>,
                   public platform::IPointerDownHandler,
                   public platform::IDragHandler,
                   public platform::IPointerUpHandler {
public:
    // The stick's base area; pointer positions are converted into its local space.
    platform::Ref<platform::RectTransform> bgGroundRect;
    // The stick's knob; its parent is the base that jumps to the touch.
    platform::Ref<platform::RectTransform> handle;
    // The joystick's graphic, found on its own object.
    platform::Ref<platform::Image> image;
    // How far the knob travels from the centre, in the base's units.
    float handleRange = 100.0f;
    // A drag is in progress.
    bool isDragging = false;
    // The joystick accepts drags.
    bool isjoyStickMove = true;

    // Where the knob would sit for a local point of the base: the point itself within the range, else
    // the point's direction at the range.
    static platform::Vector2 KnobPosition(platform::Vector2 localPoint, float range);

    void Awake() override;
    // Lets the joystick accept drags, or not; either way a drag in progress ends and the knob recentres.
    void MoveStick(bool OnOff);
    // The knob's direction on the ground, (x, 0, y) of length 1, or zero at the centre.
    platform::Vector3 OneDir() const;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The avatar is on an attraction, when there is an avatar.
    static bool AvatarOnAttraction();
    void RecentreKnob();
};
