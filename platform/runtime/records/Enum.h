#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/records/EnumMember.h"
#include "platform/runtime/text/Number.h"

namespace platform {

// An enumeration that lists its members with `EnumMembers(E)`.
template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires(E e) {
    EnumMembers(e);
};

// What the managed runtime knew about an enumeration by reflection: member names, values, their order and
// reading a member by name.
template <ListedEnum E>
class Enum {
public:
    using Underlying = std::underlying_type_t<E>;

    // The members in declaration order.
    static constexpr auto Members() { return EnumMembers(E{}); }
    // How many members there are.
    static constexpr std::size_t Count() { return Members().size(); }
    // The member values sorted as unsigned numbers, one per member (the runtime's GetValues order).
    static std::vector<E> Values();
    // The member names in the order of Values.
    static std::vector<std::string_view> Names();
    // The name of the first member with `value`; the decimal value for a value that no member has.
    static std::string Name(E value);
    // Whether a member has `value`.
    static constexpr bool IsDefined(E value) {
        for (const auto& member : Members()) {
            if (member.value == value) {
                return true;
            }
        }
        return false;
    }
    // The member named exactly `name` (letter case counts); nullopt for any other text.
    static std::optional<E> Parse(std::string_view name);
    // A member name, or else a number by the integer rule (the runtime reads both); nullopt otherwise.
    static std::optional<E> ParseNameOrNumber(std::string_view text);

private:
    static auto SortKey(E value) { return static_cast<std::make_unsigned_t<Underlying>>(value); }
    static std::vector<EnumMember<E>> SortedMembers();
};

template <ListedEnum E>
std::vector<EnumMember<E>> Enum<E>::SortedMembers() {
    const auto members = Members();
    std::vector<EnumMember<E>> sorted(members.begin(), members.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnumMember<E>& a, const EnumMember<E>& b) {
        return SortKey(a.value) < SortKey(b.value);
    });
    return sorted;
}

template <ListedEnum E>
std::vector<E> Enum<E>::Values() {
    std::vector<E> values;
    for (const EnumMember<E>& member : SortedMembers()) {
        values.push_back(member.value);
    }
    return values;
}

template <ListedEnum E>
std::vector<std::string_view> Enum<E>::Names() {
    std::vector<std::string_view> names;
    for (const EnumMember<E>& member : SortedMembers()) {
        names.push_back(member.name);
    }
    return names;
}

template <ListedEnum E>
std::string Enum<E>::Name(E value) {
    for (const auto& member : Members()) {
        if (member.value == value) {
            return std::string(member.name);
        }
    }
    return Number::ToString(static_cast<Underlying>(value));
}

template <ListedEnum E>
std::optional<E> Enum<E>::Parse(std::string_view name) {
    for (const auto& member : Members()) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

template <ListedEnum E>
std::optional<E> Enum<E>::ParseNameOrNumber(std::string_view text) {
    if (const std::optional<E> member = Parse(text)) {
        return member;
    }
    if (const std::optional<Underlying> number = Number::ParseInteger<Underlying>(text)) {
        return static_cast<E>(*number);
    }
    return std::nullopt;
}

}  // namespace platform
