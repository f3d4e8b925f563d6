/*
 * Builds view and projection matrices from the object's transform, the lens settings and the
 * screen size, and uses them to carry points between world space and screen pixels. Both matrices
 * are computed afresh on each call, so a moved object or changed lens shows in the next
 * conversion. ScreenPointToRay rests on ScreenToWorldPoint, which undoes the steps of
 * WorldToScreenPoint.
 */
#include "platform/render/cameras/Camera.h"

#include "platform/core/loop/Screen.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace platform {

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale leaves the object's own scale out, so scaling the object doesn't stretch the
    // view.
    const Matrix4x4 placement =
        Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
    // The z flip applies after the inverse: a point 5 units ahead is at z = 5 in the object's
    // frame and at z = -5 in view space.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * placement.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_) {
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    }
    // A size of 5 on a 1920 by 1080 screen spans about -8.89 to 8.89 across and -5 to 5 upwards.
    const float halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // The divide by w gives -1 to 1 inside the view, so 0 lands on pixel 960 of a 1920-pixel
    // width. The z comes from view space, not clip space, which keeps it a plain distance that
    // ScreenToWorldPoint accepts back.
    return {(clip.x / clip.w + 1.0f) * 0.5f * width, (clip.y / clip.w + 1.0f) * 0.5f * height, -view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Matrix4x4 projection = projectionMatrix();
    const float viewZ = -screen.z;
    // The w the projection gives a point at this depth. Reading it from the matrix's last row lets
    // one path serve both perspective and orthographic views.
    const float w = projection.m32 * viewZ + projection.m33;
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    // Multiplying by w undoes the perspective divide, so the inverse below receives a true
    // clip-space point.
    const Vector4 clip(ndcX * w, ndcY * w, projection.m22 * viewZ + projection.m23, w);
    const Vector4 world = (projection * worldToCameraMatrix()).inverse() * clip;
    return Vector3(world.x, world.y, world.z) / world.w;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
    // A second point one unit deeper under the same pixel gives the direction, which holds for
    // parallel views too, where rays don't meet at the camera.
    const Vector3 further = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_ + 1.0f});
    return Ray(nearPoint, further - nearPoint);
}

void Camera::Render() {
    if (targetTexture_) {
        targetTexture_->Clear(backgroundColor_);
    }
}

void Camera::LateUpdate() {
    Render();
}

void Camera::Serialize(FieldVisitor& visitor) {
    visitor.Field("fieldOfView", fieldOfView_);
    visitor.Field("orthographic", orthographic_);
    visitor.Field("orthographicSize", orthographicSize_);
    visitor.Field("nearClipPlane", nearClipPlane_);
    visitor.Field("farClipPlane", farClipPlane_);
    visitor.Field("cullingMask", cullingMask_);
    visitor.Field("backgroundColor", backgroundColor_);
}

}  // namespace platform
