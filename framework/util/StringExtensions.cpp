/*
 * Stateless text helpers: conversions, digests, JSON member reading and readable type names.
 * Short, UTF8 and ReplaceChar convert to UTF-16 first and work on its units, so a character
 * outside the basic plane counts as two. MemberText flattens a JSON member to text, the form that
 * ReadBool, ReadInt and ReadLong accept.
 */
#include "framework/util/StringExtensions.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Base64.h"
#include "platform/runtime/text/Digest.h"
#include "platform/runtime/text/Utf16.h"

namespace Orrivane::Util {
namespace {

// Changes ASCII letters only and ignores the locale, so bytes of multi-byte UTF-8 characters pass
// through untouched.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Deeper members than this are not written out: writing is recursive, and no table nests this far.
constexpr std::size_t kMaxMemberDepth = 256;

// Whether `value` nests containers deeper than `limit`, walked without recursion.
bool NestsDeeperThan(const nlohmann::ordered_json& value, std::size_t limit) {
    // The outermost value has depth 1, and scalars are skipped whatever their depth. With limit 2,
    // [[1]] passes, while [[[]]] is too deep because its innermost array sits at depth 3.
    std::vector<std::pair<const nlohmann::ordered_json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) {
            continue;
        }
        if (depth > limit) {
            return true;
        }
        for (const auto& child : *node) {
            pending.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

}  // namespace

platform::DateTime StringExtensions::ToDateTime(std::string_view s, std::string_view format) {
    // Text that does not match the format gives MinValue, which a caller cannot tell from a parsed
    // minimum date.
    return platform::DateTime::ParseExact(s, format).value_or(platform::DateTime::MinValue());
}

std::string StringExtensions::Md5Sum(std::string_view strToEncrypt) {
    return platform::Digest::Md5Hex(strToEncrypt);
}

std::string StringExtensions::ToSha256(std::string_view strOrg) {
    // Base64 text, unlike the hexadecimal digits of Md5Sum.
    return platform::Digest::Sha256Base64(strOrg);
}

std::string StringExtensions::ConvertClassString(std::string_view inValue) {
    std::string pascal;
    // Starts true so that the first letter is capitalized too: "item_table" becomes "ItemTable".
    bool afterUnderscore = true;
    for (std::size_t i = 0; i < inValue.size(); ++i) {
        const char c = inValue[i];
        if (c == '_' && i > 0) {
            afterUnderscore = true;
            continue;
        }
        pascal += afterUnderscore ? Upper(c) : c;
        // A leading underscore is kept and still capitalizes what follows, so "_my_item" becomes
        // "_MyItem".
        afterUnderscore = i == 0 && c == '_';
    }
    return pascal;
}

std::string StringExtensions::Short(std::string_view o, int length) {
    const std::u16string units = platform::Utf16::FromUtf8(o);
    // A negative length keeps nothing of the text rather than failing.
    const std::size_t keep = length < 0 ? 0 : static_cast<std::size_t>(length);
    if (units.size() <= keep) {
        return std::string(o);
    }
    // The dots come on top of the length: "abcdef" cut to 3 gives "abc...", six units long.
    return platform::Utf16::ToUtf8(std::u16string_view(units).substr(0, keep)) + "...";
}

std::string StringExtensions::EncodeToBase64(std::string_view txt) {
    return platform::Base64::EncodeUtf16(txt);
}

std::optional<std::string> StringExtensions::DecodeFromBase64(std::string_view base64) {
    return platform::Base64::DecodeUtf16(base64);
}

std::string StringExtensions::Unicode(std::string_view o) {
    return platform::Utf16::ToUtf8(platform::Utf16::FromUtf8(o));
}

std::string StringExtensions::UTF8(std::string_view str) {
    std::string escaped;
    for (const char16_t unit : platform::Utf16::FromUtf8(str)) {
        if (unit >= 32 && unit <= 126) {
            escaped += static_cast<char>(unit);
            continue;
        }
        char code[7];
        std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(unit));
        escaped += code;
    }
    return escaped;
}

std::string StringExtensions::Join(std::span<const std::string> list, std::string_view delemiter) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        joined += i == 0 ? "" : std::string(delemiter);
        joined += list[i];
    }
    return joined;
}

std::string StringExtensions::ReplaceChar(std::string_view value,
                                          const std::function<std::optional<char16_t>(char16_t)>& callback) {
    if (!callback || value.empty()) {
        return std::string(value);
    }
    std::u16string units = platform::Utf16::FromUtf8(value);
    // Walking backwards keeps the index valid, since an erase shifts only units already visited.
    // The callback therefore sees the last unit first, which matters if it keeps state.
    for (std::size_t i = units.size(); i-- > 0;) {
        if (const std::optional<char16_t> replaced = callback(units[i])) {
            units[i] = *replaced;
        } else {
            units.erase(i, 1);
        }
    }
    return platform::Utf16::ToUtf8(units);
}

std::string StringExtensions::MemberText(const nlohmann::ordered_json& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return "";
    }
    // Strings are taken raw, because dump would add quotes and escapes.
    if (found->is_string()) {
        return found->get<std::string>();
    }
    if (NestsDeeperThan(*found, kMaxMemberDepth)) {
        platform::Log::Error("[StringExtensions] member \"" + std::string(name) + "\" nests deeper than " +
                             std::to_string(kMaxMemberDepth) + " levels; read as empty");
        return "";
    }
    // Other values come out as compact JSON: the number 5 as "5", an array as "[1,2]".
    return found->dump();
}

bool StringExtensions::ReadBool(std::string_view text) {
    if (text.empty()) {
        // Empty text must be caught here, as the call below passes true for its fallback.
        return false;
    }
    // Any other non-empty text reads as true, as the document model's boolean reading does.
    return CollectionExtensions::BoolValue(text, true);
}

std::int32_t StringExtensions::ReadInt(std::string_view text) {
    // Whole numbers are parsed directly because a float cannot hold them all: 16777217 would turn
    // into 16777216. Only text refused here takes the float route.
    if (const std::optional<std::int32_t> value = platform::Number::ParseInteger<std::int32_t>(text)) {
        return *value;
    }
    return platform::Number::Saturate<std::int32_t>(CollectionExtensions::FloatValue(text));
}

std::int64_t StringExtensions::ReadLong(std::string_view text) {
    // Same order as ReadInt, with a double as the fallback; it would already turn 9007199254740993
    // into 9007199254740992.
    if (const std::optional<std::int64_t> value = platform::Number::ParseInteger<std::int64_t>(text)) {
        return *value;
    }
    return platform::Number::Saturate<std::int64_t>(CollectionExtensions::DoubleValue(text));
}

std::string_view StringExtensions::TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // Only the space character is trimmed; tabs and line breaks stay. For "  ab " the bounds are 2
    // and 3, giving length 2. The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string StringExtensions::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free rather
    // than delete. When it fails, the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace Orrivane::Util

namespace Orrivane::Util {

std::string StringExtensions::ShortTypeName(const std::type_info& type) {
    const std::string full = TypeName(type);
    const std::size_t colons = full.rfind("::");
    // Skips both colons: "A::B::C" gives "C", and a name without a namespace is returned whole.
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace Orrivane::Util
