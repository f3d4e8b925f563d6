/*
 * Turns a screen point into a point on a rectangle's plane, then into the rectangle's local space,
 * and tests it against the rectangle there. Each call builds on the one before it, and a failure
 * at an early stage makes the later ones return false. Testing in local space lets one
 * axis-aligned comparison serve turned and scaled rectangles.
 */
#include "platform/ui/layout/RectTransformUtility.h"

#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Ray.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint, const Camera* camera) {
    const Transform& transform = rect.transform();
    const Vector3 normal = transform.rotation() * Vector3::forward();
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f))
                                      : Ray(Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::forward());
    // The normal may point either way, as its sign cancels in the division below. Near zero the
    // line runs along the plane and the division would blow up, so the call fails and leaves
    // `worldPoint` untouched.
    const float facing = Vector3::Dot(ray.direction, normal);
    if (Mathf::Abs(facing) < 1e-6f) {
        return false;
    }
    const float distance = Vector3::Dot(transform.position() - ray.origin, normal) / facing;
    // Without a camera the point stands for a line running both ways from z = 0, so a negative
    // distance is a valid hit. An unturned rectangle at z = -5 is met at distance -5.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint, const Camera* camera) {
    // A rectangle shrunk to nothing across the screen (a zero scale on it or an object above it) has no
    // inside; its world-to-local mapping would send every point to its middle.
    const Vector3 scale = rect.transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return false;
    }
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world, camera)) {
        return false;
    }
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The local point is read only after the conversion succeeded, and it shares its origin, the
    // pivot, with rect().
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local, camera) &&
           rect.rect().Contains(local);
}

bool RectTransformUtility::ObjectContainsScreenPoint(const GameObject& object, Vector2 screenPoint,
                                                     const Camera* camera) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

}  // namespace platform
