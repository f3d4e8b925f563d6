#pragma once

#include <tuple>
#include <type_traits>

#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutRoles.h"

namespace platform {

// A component as one of the layout types (`T`, const for a const component), or nullptr. Layouts ask
// this of every component of every object in a tree each frame, where a cross-cast walks the class graph
// comparing type names and even telling a final type by its type compares the names of the types that
// differ; LayoutRoles finds it from where it lies in the complete object's type.
template <typename T>
class LayoutCast {
    using Owner = std::conditional_t<std::is_const_v<T>, const Component, Component>;

public:
    static T* Of(Owner& component) {
        // The component itself is as const as `T`.
        return const_cast<T*>(std::get<0>(LayoutRoles<std::remove_const_t<T>>::Of(component)));
    }

    // The object's first component that is a `T` and not destroyed, or nullptr: GetComponent without
    // the cross-casts.
    static T* First(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (T* typed = Of(*component); typed != nullptr && component->IsAlive()) {
                return typed;
            }
        }
        return nullptr;
    }
};

}  // namespace platform
