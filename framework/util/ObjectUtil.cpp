/*
 * Copies a live template, attaches the copy to its parent and then writes the full local pose; the
 * typed templates in the header build on this function.
 */
#include "framework/util/ObjectUtil.h"

#include "framework/util/HierarchyExtensions.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::Util {

platform::GameObject* ObjectUtil::Instantiate(const platform::GameObject* prefab, platform::Transform* parent,
                                              Vector3 pos, Vector3 scale, Quaternion rot) {
    if (prefab == nullptr || !prefab->IsAlive()) {
        platform::Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    if (copy == nullptr) {
        platform::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }
    platform::Transform& transform = copy->transform();
    if (parent != nullptr) {
        // False skips preserving the world pose, since the local values are all overwritten next.
        transform.SetParent(parent, false);
    }
    transform.set_localPosition(pos);
    transform.set_localScale(scale);
    transform.set_localRotation(rot);
    return copy;
}

void ObjectUtil::ChangeLayerWithAllChilds(platform::GameObject* go, int layer) {
    // Returning here keeps a missing object silent, whereas the GameObject overload of
    // SetLayerWithChildren would log an error.
    if (go == nullptr || !go->IsAlive()) {
        return;
    }
    HierarchyExtensions::SetLayerWithChildren(&go->transform(), layer);
}

}  // namespace Orrivane::Util
