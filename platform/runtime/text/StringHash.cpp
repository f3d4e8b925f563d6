/*
 * Hashes a text byte by byte in wrapping 32-bit unsigned arithmetic.
 */
#include "platform/runtime/text/StringHash.h"

namespace platform {

std::int32_t StringHash::Of(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from sign-extending.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace platform
