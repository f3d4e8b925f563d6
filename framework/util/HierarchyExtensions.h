#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::Util {

// Searches and layer changes over object sub-trees. Names compare exactly; walks are depth-first in
// child order, the starting object first unless said otherwise; a destroyed object counts as missing.
class HierarchyExtensions {
public:
    // Whether bit `layer` (modulo 32) of the layer mask is set.
    static bool HasLayer(int mask, int layer) {
        return (static_cast<unsigned>(mask) >> (layer & 31) & 1u) != 0;
    }
    // Sets the layer named `layerName` (the engine's answer for an unknown name) on the sub-tree.
    static void SetLayerWithChildren(platform::GameObject* x, std::string_view layerName);
    static void SetLayerWithChildren(platform::Component* x, std::string_view layerName);
    // Sets `layer` on the sub-tree; a missing object logs an error.
    static void SetLayerWithChildren(platform::GameObject* x, int layer);
    static void SetLayerWithChildren(platform::Component* x, int layer);
    // Sets `layer` on the sub-tree; a missing transform does nothing.
    static void SetLayerWithChildren(platform::Transform* transform, int layer);
    // The first object named `name`, the transform itself included; nullptr when none.
    static platform::Transform* GetChildWith(platform::Transform* transform, std::string_view name);
    // The distinct names containing `name`, with every occurrence of `name` removed, in order of discovery.
    static std::vector<std::string> GetChildNames(platform::Transform* transform, std::string_view name,
                                                  bool isActiveOnly);
    // Every object of the sub-tree named `name`.
    static std::vector<platform::GameObject*> GetChildsWithName(platform::Transform* transform,
                                                                std::string_view name, bool isActiveOnly);
    // The descendant at a slash-separated path of child names; nullptr when missing.
    static platform::Transform* FindTransform(platform::Transform* x, std::string_view path);
    static platform::Transform* FindTransform(platform::Component* x, std::string_view path);
    static platform::Transform* FindTransform(platform::GameObject* x, std::string_view path);
    // The first descendant named `name`; the transform itself is not tested.
    static platform::Transform* FindRecursive(platform::Transform* transform, std::string_view name);
    // Component T of the object at `path`; nullptr when either is missing.
    template <typename T, typename X>
    static T* FindComponent(X* x, std::string_view path) {
        platform::Transform* found = FindTransform(x, path);
        return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
    }
    // The object at `path`; nullptr when missing.
    template <typename X>
    static platform::GameObject* FindGameObject(X* x, std::string_view path) {
        platform::Transform* found = FindTransform(x, path);
        return found != nullptr ? &found->gameObject() : nullptr;
    }

private:
    static bool Live(const platform::Object* object) { return object != nullptr && object->IsAlive(); }
    // Calls `visit` on every object of the sub-tree in pre-order; with `isActiveOnly`, an object whose own
    // flag is off is skipped with its sub-tree.
    template <typename Visit>
    static void Walk(platform::Transform* transform, bool isActiveOnly, Visit& visit);
};

template <typename Visit>
void HierarchyExtensions::Walk(platform::Transform* transform, bool isActiveOnly, Visit& visit) {
    if (!Live(transform) || (isActiveOnly && !transform->gameObject().activeSelf())) {
        return;
    }
    visit(*transform);
    for (platform::Transform* child : transform->children()) {
        Walk(child, isActiveOnly, visit);
    }
}

}  // namespace Orrivane::Util
