/*
 * Reads a cheat's value text as a bool by lowering a copy and comparing whole words, so "TRUE"
 * gives true while "1" or " true" gives nothing.
 */
#include "framework/ui/cheat/CheatItem.h"

#include <algorithm>
#include <cctype>

namespace Orrivane::Util {

std::optional<bool> CheatItem::ReadBool(const std::string& text) {
    std::string lower = text;
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "false") {
        return lower == "true";
    }
    return std::nullopt;
}

}  // namespace Orrivane::Util
