/*
 * Converts text to and from Base64 for file names and contents, leaving the codec to the platform
 * and turning its empty decode result into an exception that callers must catch.
 */
#include "framework/app/ExtensionMethod.h"

#include <optional>
#include <stdexcept>

#include "platform/runtime/text/Base64.h"

namespace Orrivane::Core {

std::string ExtensionMethod::EncodeToBase64(std::string_view text) {
    return platform::Base64::EncodeUtf16(text);
}

std::string ExtensionMethod::DecodeFromBase64(std::string_view base64) {
    std::optional<std::string> text = platform::Base64::DecodeUtf16(base64);
    if (!text) {
        throw std::invalid_argument("The input is not a valid Base-64 string.");
    }
    return *std::move(text);
}

}  // namespace Orrivane::Core
