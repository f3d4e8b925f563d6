#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

// What the index operators of the small value types share: the `index`-th of `members` of `owner`, in
// declaration order, and the engine's "Invalid <Type> index!" failure for any other index.
template <typename Owner, typename Member, std::size_t N>
decltype(auto) MemberAt(Owner& owner, Member const (&members)[N], int index, const char* typeName) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        throw std::out_of_range(std::string("Invalid ") + typeName + " index!");
    }
    return (owner.*members[index]);
}

}  // namespace platform
