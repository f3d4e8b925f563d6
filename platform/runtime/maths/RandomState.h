#pragma once

#include <cstdint>

namespace platform {

// The whole state of a random generator (xorshift128): saving it and setting it back later continues the
// sequence exactly where it was.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;

    bool operator==(const RandomState&) const = default;
};

}  // namespace platform
