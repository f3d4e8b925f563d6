#pragma once

#include <cstdint>
#include <type_traits>

namespace platform {

class Behaviour;

// The per-frame hooks a behaviour type overrides. The loop calls only the hooks a type has, so a scene of
// thousands of objects pays for the hooks in use and no more.
enum Hook : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookOnGUI = 1u << 3,
};

// The hook mask of behaviour type T, worked out from which hooks T (or a base below Behaviour) overrides.
// Overrides must be public for the check to see them.
template <typename T>
constexpr std::uint32_t HookMaskOf() {
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
        mask |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
        mask |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
        mask |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>)
        mask |= kHookOnGUI;
    return mask;
}

}  // namespace platform
