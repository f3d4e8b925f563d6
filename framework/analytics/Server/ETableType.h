#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/Enum.h"

namespace Orrivane::Analytics::Server {

// The log server's tables; a member's name, underscore included, is the table's name on the wire and in
// the stack's file names.
enum class ETableType : std::int32_t { _iaa = 0, _iap = 1, _ga = 2, _pf = 3 };

constexpr auto EnumMembers(ETableType) {
    using E = ETableType;
    return std::to_array<platform::EnumMember<E>>(
        {{E::_iaa, "_iaa"}, {E::_iap, "_iap"}, {E::_ga, "_ga"}, {E::_pf, "_pf"}});
}

}  // namespace Orrivane::Analytics::Server
