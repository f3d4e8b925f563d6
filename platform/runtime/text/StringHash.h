#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A 32-bit hash of a text that is the same in every process and on every machine (FNV-1a over the UTF-8
// bytes), for tables keyed by the hash of a key text and for remembering which texts were already seen.
class StringHash {
public:
    // The hash of `text`.
    static std::int32_t Of(std::string_view text);
};

}  // namespace platform
