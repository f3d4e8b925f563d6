/*
 * Steers an arrow on the screen toward a target that is out of view. Start2DArrow_co stores the
 * target and starts a coroutine that waits for the camera to be ready, then projects the target
 * each frame and, when it lies outside the screen, turns this object along the line from the
 * avatar to it. ArrowBool keeps that loop alive, while waitingForCamera_ tells Stop2DArrow whether
 * the routine is still in its wait and has to be cancelled directly.
 */
#include "game/interface/hud/UI2DArrow.h"

#include "game/characters/avatar/Player.h"
#include "game/data/components/MainCamera.h"
#include "game/interface/camera/CameraManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX::Component::UI {

using platform::Vector3;

namespace {

constexpr float kTooShort = 0.00001f;

}  // namespace

bool UI2DArrow::isInScreen(const Vector3& point, float width, float height) {
    return point.x > 0.0f && point.y > 0.0f && point.x < width && point.y < height;
}

Vector3 UI2DArrow::FacingPoint(Vector3 point, float width, float height) {
    if (point.z < 0.0f) {
        // A projection from behind the camera comes out flipped on both axes, so it is flipped
        // back: on an 800 by 600 screen, (100, 50) becomes (700, 550).
        point.x = width - point.x;
        point.y = height - point.y;
    }
    return point;
}

void UI2DArrow::Awake() {
    _transform = gameObject().GetComponent<platform::RectTransform>();
    if (auto* avatar = Players::Player::Existing()) {
        _playerTransform = &avatar->transform();
    }
    if (arrow) {
        arrowImage = arrow->GetComponent<platform::Image>();
    }
}

void UI2DArrow::Start() {
    _camera = platform::Camera::main();
}

void UI2DArrow::Start2DArrow_co(platform::Transform& target, Cameras::MainCamera* camera) {
    _targetTransform = &target;
    // The given camera is only a fallback for when no main camera has been found yet.
    if (!_camera && camera != nullptr) {
        _camera = camera->gameObject().GetComponent<platform::Camera>();
    }
    StopCoroutine(routine_);
    // A cancelled routine can no longer clear its own wait flag, so it is cleared here.
    waitingForCamera_ = false;
    routine_ = StartCoroutine(PointAtTarget());
}

void UI2DArrow::Stop2DArrow() {
    ArrowBool = false;
    // PointAtTarget sets ArrowBool once its wait ends, so clearing that flag alone would not stop
    // a routine that is still waiting.
    if (waitingForCamera_) {
        // Still waiting for the camera director: the arrow never shows.
        StopCoroutine(routine_);
        waitingForCamera_ = false;
        Hide();
    }
}

void UI2DArrow::ArrowOff(bool Off) {
    if (arrowImage) {
        arrowImage->set_enabled(!Off);
    }
}

bool UI2DArrow::isInScreen(const Vector3& point) const {
    if (!_camera) {
        return false;
    }
    return isInScreen(point, static_cast<float>(_camera->pixelWidth()),
                      static_cast<float>(_camera->pixelHeight()));
}

platform::Routine UI2DArrow::PointAtTarget() {
    waitingForCamera_ = true;
    co_await platform::WaitUntil{[] { return CameraManager::IsCameraReady(); }};
    waitingForCamera_ = false;
    ArrowBool = true;
    while (ArrowBool) {
        if (_camera && _targetTransform) {
            const float width = static_cast<float>(_camera->pixelWidth());
            const float height = static_cast<float>(_camera->pixelHeight());
            const Vector3 target =
                FacingPoint(_camera->WorldToScreenPoint(_targetTransform->position()), width, height);
            const bool onScreen = isInScreen(target, width, height);
            if (arrow) {
                arrow->SetActive(!onScreen);
            }
            if (!onScreen && _playerTransform) {
                Aim(_camera->WorldToScreenPoint(_playerTransform->position()), target);
            }
        }
        co_await platform::NextFrame{};
    }
    Hide();
}

void UI2DArrow::Aim(const Vector3& from, const Vector3& to) {
    Vector3 direction(to.x - from.x, to.y - from.y, 0.0f);
    direction = direction.magnitude() > kTooShort ? direction.normalized() : Vector3::zero();
    // The look rotation aims the z axis along the heading; the fixed quarter turns are then
    // applied in the rotated object's own axes, which is why they stand on the right of the
    // product.
    transform().set_rotation(look_(direction) * platform::Quaternion::Euler(0.0f, -90.0f, -90.0f));
}

void UI2DArrow::Hide() {
    if (arrow) {
        arrow->SetActive(false);
    }
    transform().set_rotation(platform::Quaternion::identity());
}

void UI2DArrow::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("arrow", arrow);
}

}  // namespace TALMERIX::Component::UI
