#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"

namespace platform {

// A component as one of the layout types (`T`, const for a const component), or nullptr. Layouts ask
// this of every component of every object in a tree each frame, and a cross-cast walks the class graph
// comparing type names. A final type is told as GetComponent tells it (ComponentAs). Otherwise where `T` lies
// within a complete object depends on the complete object's type alone, so that is learnt once per type and
// then found from the complete object's start.
template <typename T>
class LayoutCast {
    using Owner = std::conditional_t<std::is_const_v<T>, const Component, Component>;
    using Whole = std::conditional_t<std::is_const_v<T>, const void, void>;
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;

public:
    static T* Of(Owner& component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return ComponentAs<T>(&component);
        } else {
            Whole* whole = dynamic_cast<Whole*>(&component);
            const std::type_info* type = &typeid(component);
            auto found = Offsets().find(type);
            if (found == Offsets().end()) {
                found = Offsets().emplace(type, Learn(component, whole)).first;
            }
            return found->second == kNotOne ? nullptr : At(whole, found->second);
        }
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

private:
    static constexpr std::ptrdiff_t kNotOne = -1;

    static T* At(Whole* whole, std::ptrdiff_t offset) {
        return static_cast<T*>(static_cast<Whole*>(static_cast<Byte*>(whole) + offset));
    }

    // Where `T` lies from the complete object's start, or kNotOne when the type is none.
    static std::ptrdiff_t Learn(Owner& component, Whole* whole) {
        T* typed = dynamic_cast<T*>(&component);
        return typed == nullptr ? kNotOne
                                : static_cast<Byte*>(static_cast<Whole*>(typed)) - static_cast<Byte*>(whole);
    }

    static std::unordered_map<const std::type_info*, std::ptrdiff_t>& Offsets() {
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        return offsets;
    }
};

}  // namespace platform
