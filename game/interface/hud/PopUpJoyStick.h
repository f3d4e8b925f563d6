#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

// A stick that shows up where the finger first touches the screen outside the interface, follows the
// finger within a fixed radius and disappears on release. It offers its direction in several forms; the
// avatar steers by its own joystick.
class PopUpJoyStick : public TALMERIX::Singleton<PopUpJoyStick> {
public:
    // The HUD canvas whose scale factor turns screen pixels into canvas units.
    platform::Ref<platform::Canvas> _mainCanvas;
    // The stick's base.
    platform::Ref<platform::RectTransform> _joystickCanvasRTransform;
    // The lever, a child of the base.
    platform::Ref<platform::RectTransform> _leverRTransform;
    // The lever's largest distance from the base's centre, in canvas units.
    float limitSize = 100.0f;
    // The base's object, taken when the stick is created.
    platform::Ref<platform::GameObject> _joystickCanvas;
    // The main camera's transform, taken when the stick is created.
    platform::Ref<platform::Transform> _cameraTransform;
    // The stick reacts to touches only while set.
    bool isCanJoystick = true;
    // A touch is held.
    bool isDownUp = false;

    // The lever's offset for a pointer `offset` from the base's centre: shortened to `limit`.
    static platform::Vector2 LeverOffset(platform::Vector2 offset, float limit);

    // Hands itself to the HUD hub and hides its base; unlike other managers it does not register itself.
    void Awake() override;
    void Update() override;

    // The lever's offset scaled to length 1, or zero.
    platform::Vector2 OneDir() const;
    // The lever's offset divided by the limit (length 0 to 1).
    platform::Vector2 NormalizedDir() const;
    // `OneDir` and `NormalizedDir` on the ground, turned so that "up" points away from the camera.
    platform::Vector3 CamPivotDir() const;
    platform::Vector3 CamPivotNomalizedDir() const;
    // The camera's forward on the ground, of length 1, or zero.
    platform::Vector3 CamPivotOneDir() const;
    // Hides the base, lets the stick react (`on`) or not and recentres lever and base.
    void JoyStickUse(bool on);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    float ScaleFactor() const;
    platform::Vector3 TurnedByCamera(platform::Vector2 direction) const;
    void Press();
    void FollowFinger();
    void Release();
};
