#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/core/objects/Component.h"

namespace platform {

// A component as each of the layout types `T...` at once (nullptr for each it is not), for passes that ask
// every component of a tree several such questions each frame. Where each type lies within a complete
// object depends on the complete object's type alone, so that is learnt once per type with cross-casts;
// after that one lookup by the complete object's type answers them all.
template <typename... T>
class LayoutRoles {
    using Offsets = std::array<std::ptrdiff_t, sizeof...(T)>;

public:
    static std::tuple<const T*...> Of(const Component& component) {
        const void* whole = dynamic_cast<const void*>(&component);
        const std::type_info* type = &typeid(component);
        Recent& recent = Slots()[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % kSlots];
        if (recent.type != type) {
            recent = {type, Find(component, whole, type)};
        }
        return At(whole, recent.offsets, std::index_sequence_for<T...>{});
    }

private:
    static constexpr std::ptrdiff_t kNotOne = -1;
    static constexpr std::size_t kSlots = 32;

    // The types met last, by their type's address: a tree of a few types finds each in one comparison.
    struct Recent {
        const std::type_info* type = nullptr;
        Offsets offsets{};
    };

    static const Offsets& Find(const Component& component, const void* whole, const std::type_info* type) {
        auto found = Learnt().find(type);
        if (found == Learnt().end()) {
            found = Learnt().emplace(type, Offsets{Learn<T>(component, whole)...}).first;
        }
        return found->second;
    }

    // Where `U` lies from the complete object's start, or kNotOne when the type is none.
    template <typename U>
    static std::ptrdiff_t Learn(const Component& component, const void* whole) {
        const U* typed = dynamic_cast<const U*>(&component);
        return typed == nullptr ? kNotOne
                                : static_cast<const char*>(static_cast<const void*>(typed)) -
                                      static_cast<const char*>(whole);
    }

    template <std::size_t... I>
    static std::tuple<const T*...> At(const void* whole, const Offsets& offsets, std::index_sequence<I...>) {
        return {Place<T>(whole, offsets[I])...};
    }

    template <typename U>
    static const U* Place(const void* whole, std::ptrdiff_t offset) {
        return offset == kNotOne ? nullptr
                                 : static_cast<const U*>(
                                       static_cast<const void*>(static_cast<const char*>(whole) + offset));
    }

    static std::array<Recent, kSlots>& Slots() {
        static std::array<Recent, kSlots> slots;
        return slots;
    }

    static std::unordered_map<const std::type_info*, Offsets>& Learnt() {
        static std::unordered_map<const std::type_info*, Offsets> learnt;
        return learnt;
    }
};

}  // namespace platform
