/*
 * Everything here works on a scene sub-tree and reduces to two recursions. Layer changes and the
 * name collectors pass a lambda to Walk, which visits the start object and then its descendants,
 * while the single-object searches go through FindRecursive so that they can stop at the first
 * match. The overloads for objects and components only convert their argument to a Transform or a
 * layer number.
 */
#include "framework/util/HierarchyExtensions.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/physics/LayerMask.h"

namespace Orrivane::Util {

void HierarchyExtensions::SetLayerWithChildren(platform::GameObject* x, std::string_view layerName) {
    SetLayerWithChildren(x, platform::LayerMask::NameToLayer(layerName));
}

void HierarchyExtensions::SetLayerWithChildren(platform::Component* x, std::string_view layerName) {
    SetLayerWithChildren(x, platform::LayerMask::NameToLayer(layerName));
}

void HierarchyExtensions::SetLayerWithChildren(platform::GameObject* x, int layer) {
    if (!Live(x)) {
        platform::Log::Error("[SetLayerWithChildren] This object is null !");
        return;
    }
    SetLayerWithChildren(&x->transform(), layer);
}

void HierarchyExtensions::SetLayerWithChildren(platform::Component* x, int layer) {
    // A missing component is passed on as a null GameObject, so that overload logs the error and
    // no dead component is dereferenced.
    SetLayerWithChildren(Live(x) ? &x->gameObject() : nullptr, layer);
}

void HierarchyExtensions::SetLayerWithChildren(platform::Transform* transform, int layer) {
    auto set = [layer](platform::Transform& at) { at.gameObject().set_layer(layer); };
    // Passing false makes the walk enter inactive branches too, so hidden objects change layer
    // with the rest.
    Walk(transform, false, set);
}

platform::Transform* HierarchyExtensions::GetChildWith(platform::Transform* transform,
                                                       std::string_view name) {
    if (!Live(transform)) {
        return nullptr;
    }
    // The start object is tested here because FindRecursive begins with the children.
    return transform->gameObject().name() == name ? transform : FindRecursive(transform, name);
}

std::vector<std::string> HierarchyExtensions::GetChildNames(platform::Transform* transform,
                                                            std::string_view name, bool isActiveOnly) {
    std::vector<std::string> names;
    auto collect = [&names, name](platform::Transform& at) {
        // This is a copy, so the erasing below leaves the scene object's own name untouched.
        std::string stripped = at.gameObject().name();
        // An empty search text is contained in every name and removes nothing.
        if (!name.empty() && stripped.find(name) == std::string::npos) {
            return;
        }
        // The search resumes at the cut, not at the start, so text newly joined across the cut can
        // stay: removing "ab" from "aabb" erases at index 1 and leaves "ab".
        for (std::size_t found = name.empty() ? std::string::npos : stripped.find(name);
             found != std::string::npos; found = stripped.find(name, found)) {
            stripped.erase(found, name.size());
        }
        // Duplicates are judged after stripping: with "Btn_", both "Btn_OK" and "OKBtn_" become
        // "OK", which is listed once. A name equal to the search text contributes an empty string.
        if (std::find(names.begin(), names.end(), stripped) == names.end()) {
            names.push_back(std::move(stripped));
        }
    };
    Walk(transform, isActiveOnly, collect);
    return names;
}

std::vector<platform::GameObject*> HierarchyExtensions::GetChildsWithName(platform::Transform* transform,
                                                                          std::string_view name,
                                                                          bool isActiveOnly) {
    std::vector<platform::GameObject*> found;
    auto collect = [&found, name](platform::Transform& at) {
        if (at.gameObject().name() == name) {
            found.push_back(&at.gameObject());
        }
    };
    Walk(transform, isActiveOnly, collect);
    return found;
}

platform::Transform* HierarchyExtensions::FindTransform(platform::Transform* x, std::string_view path) {
    return Live(x) ? x->Find(path) : nullptr;
}

platform::Transform* HierarchyExtensions::FindTransform(platform::Component* x, std::string_view path) {
    return Live(x) ? FindTransform(&x->transform(), path) : nullptr;
}

platform::Transform* HierarchyExtensions::FindTransform(platform::GameObject* x, std::string_view path) {
    return Live(x) ? FindTransform(&x->transform(), path) : nullptr;
}

platform::Transform* HierarchyExtensions::FindRecursive(platform::Transform* transform,
                                                        std::string_view name) {
    if (!Live(transform)) {
        return nullptr;
    }
    for (platform::Transform* child : transform->children()) {
        if (Live(child) && child->gameObject().name() == name) {
            return child;
        }
        // A child's whole branch is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (platform::Transform* found = FindRecursive(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Orrivane::Util
