#include "platform/ui/layout/RectTransformUtility.h"

#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    const Transform& transform = rect.transform();
    const Vector3 normal = transform.rotation() * Vector3::forward();
    const Vector3 along = Vector3::forward();
    const float facing = Vector3::Dot(along, normal);
    if (Mathf::Abs(facing) < 1e-6f) {
        return false;
    }
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const float distance = Vector3::Dot(transform.position() - origin, normal) / facing;
    worldPoint = origin + along * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) {
        return false;
    }
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

bool RectTransformUtility::ObjectContainsScreenPoint(const GameObject& object, Vector2 screenPoint) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace platform
