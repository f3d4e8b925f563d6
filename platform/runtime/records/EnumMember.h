#pragma once

#include <string_view>

namespace platform {

// One member of an enumeration: its value and its name as the code spells it. An enumeration lists its
// members once, in declaration order, in a constexpr function `EnumMembers(E)` beside it (found by
// argument-dependent lookup), which Enum<E> reads.
template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

}  // namespace platform
