/*
 * Runs an on-screen stick from polled input. Update takes a press that began off the interface,
 * moves the base to it, then offsets the lever toward the pointer each frame until the button is
 * released. The lever's anchored position is the only record of the stick's direction: OneDir and
 * NormalizedDir read it back, so recentring the lever on release also makes them return zero.
 */
#include "game/interface/hud/PopUpJoyStick.h"

#include "game/interface/UIIndicator.h"
#include "game/interface/hud/UIInteractingInput.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Quaternion.h"

using platform::Vector2;
using platform::Vector3;
using TALMERIX::Systems::UIInteractingInput;

namespace {

// Below this length a vector counts as having no direction, which avoids dividing by zero or by a
// tiny length.
constexpr float kTooShort = 0.00001f;

Vector2 UnitOrZero(Vector2 v) {
    const float length = v.magnitude();
    return length > kTooShort ? v * (1.0f / length) : Vector2(0.0f, 0.0f);
}

}  // namespace

Vector2 PopUpJoyStick::LeverOffset(Vector2 offset, float limit) {
    const float length = offset.magnitude();
    // With a limit of 100, an offset of (300, 400) has length 500 and is scaled by 0.2 to (60,
    // 80), which keeps its heading.
    return length > limit ? offset * (limit / length) : offset;
}

void PopUpJoyStick::Awake() {
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->SetJoyStick(this);
    }
    if (_joystickCanvasRTransform) {
        _joystickCanvas = &_joystickCanvasRTransform->gameObject();
        _joystickCanvas->SetActive(false);
    }
    if (auto* camera = platform::Camera::main()) {
        _cameraTransform = &camera->transform();
    }
}

void PopUpJoyStick::Update() {
    if (!isCanJoystick) {
        return;
    }
    if (UIInteractingInput::GetButtonDown("Fire1")) {
        Press();
    }
    // The release is read straight from the mouse, without the interface filter used for the
    // press, so lifting the finger over a widget still ends the drag.
    const bool released = platform::Input::GetMouseButtonUp(0);
    // Press has already run, so the lever follows from the very frame of the touch. The active
    // base is what marks a drag in progress.
    if (!released && _joystickCanvas && _joystickCanvas->activeSelf()) {
        FollowFinger();
    }
    if (released) {
        Release();
    }
}

Vector2 PopUpJoyStick::OneDir() const {
    return _leverRTransform ? UnitOrZero(_leverRTransform->anchoredPosition()) : Vector2(0.0f, 0.0f);
}

Vector2 PopUpJoyStick::NormalizedDir() const {
    // A lever at (60, 80) with a limit of 100 gives (0.6, 0.8), of length 1. The limit has to be
    // non-zero.
    return _leverRTransform ? _leverRTransform->anchoredPosition() * (1.0f / limitSize) : Vector2(0.0f, 0.0f);
}

Vector3 PopUpJoyStick::CamPivotDir() const {
    return TurnedByCamera(OneDir());
}

Vector3 PopUpJoyStick::CamPivotNomalizedDir() const {
    return TurnedByCamera(NormalizedDir());
}

Vector3 PopUpJoyStick::CamPivotOneDir() const {
    if (!_cameraTransform) {
        return Vector3::zero();
    }
    const Vector3 forward = _cameraTransform->forward();
    // Dropping the height before normalising keeps the length at 1 however far the camera tilts; a
    // camera looking straight down leaves nothing to normalise and gives zero.
    const Vector3 flat(forward.x, 0.0f, forward.z);
    return flat.magnitude() < kTooShort ? Vector3::zero() : flat.normalized();
}

void PopUpJoyStick::JoyStickUse(bool on) {
    if (_joystickCanvas) {
        // Update moves the lever only while the base is active, so hiding the base also stops a
        // drag in progress.
        _joystickCanvas->SetActive(false);
    }
    isCanJoystick = on;
    if (_leverRTransform) {
        _leverRTransform->set_anchoredPosition({0.0f, 0.0f});
    }
    if (_joystickCanvasRTransform) {
        _joystickCanvasRTransform->set_anchoredPosition({0.0f, 0.0f});
    }
}

float PopUpJoyStick::ScaleFactor() const {
    // A missing canvas or a scale that is not positive counts as 1, so callers can divide by the
    // result.
    return _mainCanvas && _mainCanvas->scaleFactor() > 0.0f ? _mainCanvas->scaleFactor() : 1.0f;
}

Vector3 PopUpJoyStick::TurnedByCamera(Vector2 direction) const {
    const Vector3 ground(direction.x, 0.0f, direction.y);
    if (!_cameraTransform) {
        return ground;
    }
    const Vector3 forward = _cameraTransform->forward();
    // This rotation takes world forward to the camera's flattened forward. With the camera looking
    // along +x, a stick pushed up, (0, 0, 1) on the ground, becomes (1, 0, 0).
    return platform::Quaternion::FromToRotation(Vector3::forward(), {forward.x, 0.0f, forward.z}) * ground;
}

void PopUpJoyStick::Press() {
    isDownUp = true;
    if (!_joystickCanvas || !_joystickCanvasRTransform) {
        return;
    }
    _joystickCanvas->SetActive(true);
    const Vector3 pointer = platform::Input::mousePosition();
    const Vector2 centre(static_cast<float>(platform::Screen::width()) / 2.0f,
                         static_cast<float>(platform::Screen::height()) / 2.0f);
    // The base is placed relative to the screen's centre, in canvas units. On a 1920 by 1080
    // screen at scale 2, a pointer at (1160, 740) gives (100, 100).
    _joystickCanvasRTransform->set_anchoredPosition((Vector2(pointer.x, pointer.y) - centre) *
                                                    (1.0f / ScaleFactor()));
}

void PopUpJoyStick::FollowFinger() {
    if (!_leverRTransform || !_joystickCanvasRTransform) {
        return;
    }
    const Vector3 pointer = platform::Input::mousePosition();
    const Vector3 base = _joystickCanvasRTransform->transform().position();
    const Vector2 offset = Vector2(pointer.x - base.x, pointer.y - base.y) * (1.0f / ScaleFactor());
    _leverRTransform->set_anchoredPosition(LeverOffset(offset, limitSize));
}

void PopUpJoyStick::Release() {
    isDownUp = false;
    if (_joystickCanvas) {
        _joystickCanvas->SetActive(false);
    }
    if (_leverRTransform) {
        _leverRTransform->set_anchoredPosition({0.0f, 0.0f});
    }
}

// The base's object and the camera's transform are left out because Awake finds them.
void PopUpJoyStick::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_mainCanvas", _mainCanvas);
    visitor.Field("_joystickCanvasRTransform", _joystickCanvasRTransform);
    visitor.Field("_leverRTransform", _leverRTransform);
    visitor.Field("limitSize", limitSize);
}
