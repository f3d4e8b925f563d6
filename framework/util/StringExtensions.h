#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Util {

// Text helpers of the framework: its date text, digests, field-by-field JSON objects, Base64 of UTF-16
// text, escaping, joining and shortening. A record takes part in the JSON helpers by listing its public
// fields once, in declaration order, in `template <typename Fields> void Describe(Fields& fields)` with
// `fields.Field("name", member)` per field, as the save records do.
class StringExtensions {
public:
    // The framework's date text: "yyyy/MM/dd HH:mm:ss" in the en-US culture.
    static constexpr std::string_view kDateFormat = "yyyy/MM/dd HH:mm:ss";

    // The date `s` denotes in exactly `format` (no white space around); the minimum date when it does not.
    static platform::DateTime ToDateTime(std::string_view s, std::string_view format = kDateFormat);
    // `t` as the framework's date text.
    static std::string DateTimeToString(const platform::DateTime& t) { return t.ToString(kDateFormat); }
    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // SHA-256 of the UTF-8 bytes as padded Base64 (44 characters).
    static std::string ToSha256(std::string_view strOrg);
    // A JSON object of `o`'s booleans, 32-bit integers and enumerations, floats, doubles and non-empty
    // texts, each held as its invariant text; other field types are left out.
    template <typename T>
    static nlohmann::ordered_json EncodeToJsonClass(const T& o);
    // Fills every field of `o` that the object's members can give (a missing member gives 0, false or the
    // empty text); false, with `o` unchanged, when `jsonNode` is missing or not an object.
    template <typename T>
    static bool DecodeTo(const nlohmann::ordered_json* jsonNode, T& o);
    // snake_case to PascalCase: ad_show_count -> AdShowCount.
    static std::string ConvertClassString(std::string_view inValue);
    // The first `length` UTF-16 units and "..." when `o` is longer; else `o`.
    static std::string Short(std::string_view o, int length = 7);
    // The type's name and one "name:value" line per field.
    template <typename T>
    static std::string Obj2String(const T& o);
    // Base64 of the text's UTF-16 little-endian bytes, no byte-order mark.
    static std::string EncodeToBase64(std::string_view txt);
    // The UTF-16 little-endian text held in a Base64 text; nullopt when the Base64 is invalid.
    static std::optional<std::string> DecodeFromBase64(std::string_view base64);
    // The text with every malformed sequence turned into U+FFFD.
    static std::string Unicode(std::string_view o);
    // Every UTF-16 unit outside 32 to 126 written as \uXXXX (lower-case digits).
    static std::string UTF8(std::string_view str);
    // The items with `delemiter` between each two; empty for no items.
    static std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");
    // Each UTF-16 unit replaced by what `callback` answers, or removed when it answers nothing; units are
    // visited from the last to the first. `value` itself when there is no callback or no text.
    static std::string ReplaceChar(std::string_view value,
                                   const std::function<std::optional<char16_t>(char16_t)>& callback);
    // The full name of a type with its namespaces, as log texts name it.
    static std::string TypeName(const std::type_info& type);
    // The name of a type without its namespaces.
    static std::string ShortTypeName(const std::type_info& type);

private:
    class JsonWriter;
    class JsonReader;
    class DumpWriter;

    // A member's text as the framework's JSON document model keeps it; empty when missing or null.
    static std::string MemberText(const nlohmann::ordered_json& object, std::string_view name);
    // The member readings of the document model.
    static bool ReadBool(std::string_view text);
    static std::int32_t ReadInt(std::string_view text);
    static std::int64_t ReadLong(std::string_view text);
    template <typename E>
    static E ReadEnum(std::string_view text);
    // `text` without the spaces around it.
    static std::string_view TrimSpaces(std::string_view text);
};

class StringExtensions::JsonWriter {
    nlohmann::ordered_json& object_;

public:
    explicit JsonWriter(nlohmann::ordered_json& object) : object_(object) {}

    // Writes one member when its type is one the framework's objects carry.
    template <typename T>
    void Field(std::string_view name, const T& value) {
        const std::string key(name);
        if constexpr (std::is_same_v<T, bool>) {
            object_[key] = value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                             std::is_same_v<T, double>) {
            object_[key] = platform::Number::ToString(value);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (std::is_same_v<std::underlying_type_t<T>, std::int32_t>) {
                object_[key] = platform::Number::ToString(static_cast<std::int32_t>(value));
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!CollectionExtensions::IsNullOrEmpty(value)) {
                object_[key] = value;
            }
        }
    }
};

class StringExtensions::JsonReader {
    const nlohmann::ordered_json& object_;

public:
    explicit JsonReader(const nlohmann::ordered_json& object) : object_(object) {}

    // Overwrites one field of a handled type from its member's text.
    template <typename T>
    void Field(std::string_view name, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = ReadBool(MemberText(object_, name));
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            value = ReadInt(MemberText(object_, name));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = ReadLong(MemberText(object_, name));
        } else if constexpr (std::is_same_v<T, float>) {
            value = CollectionExtensions::FloatValue(MemberText(object_, name));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = MemberText(object_, name);
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (std::is_same_v<std::underlying_type_t<T>, std::int32_t>) {
                value = ReadEnum<T>(MemberText(object_, name));
            }
        }
    }
};

class StringExtensions::DumpWriter {
    std::string& text_;

public:
    explicit DumpWriter(std::string& text) : text_(text) {}

    // Appends "name:value" and a line break.
    template <typename T>
    void Field(std::string_view name, const T& value) {
        text_ += std::string(name) + ":" + Text(value) + "\n";
    }

private:
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return platform::Number::ToString(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (platform::ListedEnum<T>) {
            return platform::Enum<T>::Name(value);
        } else if constexpr (std::is_enum_v<T>) {
            return platform::Number::ToString(static_cast<std::underlying_type_t<T>>(value));
        } else {
            return TypeName(typeid(T));
        }
    }
};

template <typename T>
nlohmann::ordered_json StringExtensions::EncodeToJsonClass(const T& o) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    JsonWriter writer(object);
    const_cast<T&>(o).Describe(writer);
    return object;
}

template <typename T>
bool StringExtensions::DecodeTo(const nlohmann::ordered_json* jsonNode, T& o) {
    if (jsonNode == nullptr || !jsonNode->is_object()) {
        platform::Log::Info("Not JsonClass!!!");
        return false;
    }
    JsonReader reader(*jsonNode);
    o.Describe(reader);
    return true;
}

template <typename T>
std::string StringExtensions::Obj2String(const T& o) {
    std::string text = TypeName(typeid(T)) + "\n";
    DumpWriter writer(text);
    const_cast<T&>(o).Describe(writer);
    return text;
}

template <typename E>
E StringExtensions::ReadEnum(std::string_view text) {
    if (text.empty()) {
        return static_cast<E>(ReadInt(text));
    }
    if constexpr (platform::ListedEnum<E>) {
        // A flags value may be written as its member names joined by commas.
        std::int32_t flags = 0;
        for (const std::string& part : CollectionExtensions::ToStringList(text)) {
            const std::optional<E> member = platform::Enum<E>::ParseNameOrNumber(TrimSpaces(part));
            if (!member) {
                return static_cast<E>(ReadInt(text));
            }
            flags |= static_cast<std::int32_t>(*member);
        }
        return static_cast<E>(flags);
    } else {
        return static_cast<E>(ReadInt(text));
    }
}

}  // namespace Orrivane::Util
