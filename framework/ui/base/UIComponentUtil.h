#pragma once

#include <string>
#include <string_view>

#include "framework/util/StringExtensions.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::UIv2 {

// Lookups of a view's parts by path, for views that bind by hand.
class UIComponentUtil {
public:
    // The descendant of `self` at the slash-separated path, or nullptr; a missing `self` is logged.
    static platform::Transform* FindChild(platform::Transform* self, std::string_view path);
    // The T on the descendant at `path` (found with FindChild): nullptr, logged, when no descendant is
    // there; nullptr without a word when the descendant has no T.
    template <typename T>
    static T* FindComponent(platform::Transform* self, std::string_view path);
    // The same from a component's object.
    template <typename T>
    static T* FindComponent(platform::Component* self, std::string_view path) {
        return self != nullptr ? FindComponent<T>(&self->transform(), path) : NotFound<T>(path);
    }
    // The same from a scene object.
    template <typename T>
    static T* FindComponent(platform::GameObject* self, std::string_view path) {
        return self != nullptr ? FindComponent<T>(&self->transform(), path) : NotFound<T>(path);
    }

private:
    // Logs that nothing of type T is at `path`; answers nullptr.
    template <typename T>
    static T* NotFound(std::string_view path) {
        ReportNotFound(Util::StringExtensions::ShortTypeName(typeid(T)), path);
        return nullptr;
    }
    static void ReportNotFound(const std::string& typeName, std::string_view path);
};

template <typename T>
T* UIComponentUtil::FindComponent(platform::Transform* self, std::string_view path) {
    platform::Transform* child = FindChild(self, path);
    if (child == nullptr) {
        return NotFound<T>(path);
    }
    return child->gameObject().GetComponent<T>();
}

}  // namespace Orrivane::UIv2
