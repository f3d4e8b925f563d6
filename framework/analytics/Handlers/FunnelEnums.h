#pragma once

#include <array>

#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The funnel a step belongs to.
enum class EFunnelCategory { Tutorial = 0, Normal = 1 };

// What a funnel step does.
enum class EFunnelAction { Start = 0, End = 1, Open = 2 };

constexpr auto EnumMembers(EFunnelCategory) {
    using E = EFunnelCategory;
    return std::to_array<platform::EnumMember<E>>({{E::Tutorial, "Tutorial"}, {E::Normal, "Normal"}});
}

constexpr auto EnumMembers(EFunnelAction) {
    using E = EFunnelAction;
    return std::to_array<platform::EnumMember<E>>({{E::Start, "Start"}, {E::End, "End"}, {E::Open, "Open"}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
