#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/Hooks.h"
#include "platform/core/objects/Object.h"
#include "platform/core/objects/Transform.h"

namespace platform {

class Scene;

// An entity of a scene: a name, tag, layer, active flag, a transform and components.
class GameObject final : public Object {
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Scene* scene_ = nullptr;
    std::string assetPath_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // activeInHierarchy as last worked out (destruction aside), and the count of hierarchy changes it was
    // worked out at: it holds while no change has been counted since.
    mutable bool activeInHierarchy_ = false;
    mutable std::uint64_t activeCountedAt_ = 0;
    // Counts every change that can turn any object's activeInHierarchy: an active flag, a parent, a
    // scene, a scene's load state, a destruction.
    static inline std::atomic<std::uint64_t> hierarchyChanges_{1};

public:
    // Creates an object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    ~GameObject() override;

    // The name FindWithTag looks objects up by; "Untagged" unless set.
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    // One of the 32 physics layers.
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active, in a loaded scene (templates never are).
    bool activeInHierarchy() const;
    // Activating runs Awake/OnEnable of what becomes active; deactivating runs OnDisable and ends routines.
    void SetActive(bool active);
    // Tells every object that its activeInHierarchy may have turned (the hierarchy, a scene or its load
    // state changed).
    static void HierarchyChanged() { hierarchyChanges_.fetch_add(1, std::memory_order_relaxed); }

    // The object's place in the hierarchy; made with the object and never removed.
    Transform& transform() const { return *transform_; }
    // The scene the object belongs to; nullptr for a template asset.
    Scene* scene() const { return scene_; }
    // The resource path a template was loaded from; empty for scene objects.
    const std::string& assetPath() const { return assetPath_; }

    // Adds a component of type T; on an active object its Awake and OnEnable run at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Adds a component made elsewhere (by the type registry).
    Component* AddComponent(std::unique_ptr<Component> component);

    // The first component of type T that is not destroyed, or nullptr.
    template <typename T>
    T* GetComponent() const;
    // Every component of type T that is not destroyed, in order.
    template <typename T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or below it, depth first; inactive objects are passed over unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and below it, depth first; inactive objects are passed over unless asked.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The first T on this object or its ancestors, nearest first; inactive ones passed over unless asked.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // GetComponent into `out`; true when there was one.
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Every component in order; the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(const std::string& name);
    // The first active object with this tag in the loaded scenes, or nullptr.
    static GameObject* FindWithTag(const std::string& tag);
    // Every active object with this tag in the loaded scenes, in hierarchy order.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // Walks every object of the loaded scenes in hierarchy order and answers the first that `match` accepts.
    static GameObject* FindFirst(const std::function<bool(GameObject&)>& match);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, Scene* scene);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        raw->hooks_ = HookMaskOf<T>();
    }
    AddComponent(std::move(component));
    return raw;
}

// The component as a T, or nullptr. A final component type is told by its exact type, one comparison
// instead of a walk through the component's class tree (layouts ask for RectTransform thousands of times a
// frame).
template <typename T>
T* ComponentAs(std::conditional_t<std::is_const_v<T>, const Component, Component>* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = ComponentAs<T>(component.get()); typed && typed->IsAlive()) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = ComponentAs<T>(component.get()); typed && typed->IsAlive()) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    for (T* component : GetComponents<T>()) {
        out.push_back(component);
        if (firstOnly) {
            return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        if (T* found = object.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    GameObject::FindFirst([&](GameObject& object) {
        if (includeInactive || object.activeInHierarchy()) {
            found = object.GetComponent<T>();
        }
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    GameObject::FindFirst([&](GameObject& object) {
        if (includeInactive || object.activeInHierarchy()) {
            for (T* component : object.GetComponents<T>()) {
                found.push_back(component);
            }
        }
        return false;
    });
    return found;
}

template <typename T>
T* Object::Instantiate(const T& original, Transform* parent) {
    const auto& components = original.gameObject().components();
    std::size_t index = 0;
    while (index < components.size() && components[index].get() != &original) {
        ++index;
    }
    GameObject* copy = Instantiate(original.gameObject(), parent, false);
    return index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
}

}  // namespace platform
