#pragma once

#include <string>
#include <string_view>

namespace Orrivane::Core {

// The framework's Base64 of UTF-16LE text, which keeps the names and contents of its files unreadable at a
// glance.
class ExtensionMethod {
public:
    // Base64 of the UTF-16LE bytes of `text`.
    static std::string EncodeToBase64(std::string_view text);
    // The text whose UTF-16LE bytes `base64` holds; std::invalid_argument when it is not valid Base64.
    static std::string DecodeFromBase64(std::string_view base64);
};

}  // namespace Orrivane::Core
