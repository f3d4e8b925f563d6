#pragma once

#include <string>

#include "framework/util/PrefabLoader.h"
#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util {

// Copies of templates with an exact local pose under a parent (or at the scene root), loaded by path or
// by id, and a few object-tree helpers. The template's own placement is never kept: callers lay copies
// out themselves.
class ObjectUtil {
public:
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;

    // A copy of `prefab` under `parent` at the given local pose; nullptr (logged) when there is no
    // template or no copy.
    static platform::GameObject* Instantiate(const platform::GameObject* prefab, platform::Transform* parent,
                                             Vector3 pos = Vector3::zero(), Vector3 scale = Vector3::one(),
                                             Quaternion rot = Quaternion::Euler(0, 0, 0));
    // Component T of a copy of a template object; nullptr (logged) when either is missing. A copy without
    // T stays in the scene.
    template <typename T>
    static T* Instantiate(const platform::GameObject* prefab, platform::Transform* parent,
                          Vector3 pos = Vector3::zero(), Vector3 scale = Vector3::one(),
                          Quaternion rot = Quaternion::Euler(0, 0, 0));
    // The same from a component template, whose object is copied.
    template <typename T>
    static T* Instantiate(const platform::Component* prefab, platform::Transform* parent,
                          Vector3 pos = Vector3::zero(), Vector3 scale = Vector3::one(),
                          Quaternion rot = Quaternion::Euler(0, 0, 0)) {
        return Instantiate<T>(&prefab->gameObject(), parent, pos, scale, rot);
    }
    // The same from the template at a resources path; silent nullptr when nothing loads.
    template <typename T>
    static T* LoadAndInstantiate(const std::string& path, platform::Transform* parent,
                                 Vector3 pos = Vector3::zero(), Vector3 scale = Vector3::one(),
                                 Quaternion rot = Quaternion::Euler(0, 0, 0));
    // The same from the template registry's template of T with `key`.
    template <typename T>
    static T* LoadAndInstantiate(int key, platform::Transform* parent, Vector3 pos = Vector3::zero(),
                                 Vector3 scale = Vector3::one(), Quaternion rot = Quaternion::Euler(0, 0, 0));
    // Destroys the object of a live component.
    template <typename T>
    static void SafeDestroy(T* t) {
        if (t != nullptr && t->IsAlive() && t->gameObject().IsAlive()) {
            platform::Object::Destroy(&t->gameObject());
        }
    }
    // Sets `layer` on `go` and every descendant.
    static void ChangeLayerWithAllChilds(platform::GameObject* go, int layer);
};

template <typename T>
T* ObjectUtil::Instantiate(const platform::GameObject* prefab, platform::Transform* parent, Vector3 pos,
                           Vector3 scale, Quaternion rot) {
    platform::GameObject* copy = Instantiate(prefab, parent, pos, scale, rot);
    const std::string type = StringExtensions::TypeName(typeid(T));
    if (copy == nullptr) {
        platform::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: " + type);
        return nullptr;
    }
    T* component = copy->GetComponent<T>();
    if (component == nullptr) {
        platform::Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: " + type);
    }
    return component;
}

template <typename T>
T* ObjectUtil::LoadAndInstantiate(const std::string& path, platform::Transform* parent, Vector3 pos,
                                  Vector3 scale, Quaternion rot) {
    const platform::GameObject* prefab = platform::Resources::Load(path);
    return prefab != nullptr ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
}

template <typename T>
T* ObjectUtil::LoadAndInstantiate(int key, platform::Transform* parent, Vector3 pos, Vector3 scale,
                                  Quaternion rot) {
    const T* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab != nullptr ? Instantiate<T>(&prefab->gameObject(), parent, pos, scale, rot) : nullptr;
}

}  // namespace Orrivane::Util
