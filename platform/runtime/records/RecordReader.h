#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/records/Enum.h"
#include "platform/runtime/records/JsonValue.h"
#include "platform/runtime/records/RecordKinds.h"
#include "platform/runtime/text/Number.h"

namespace platform {

// Reads a record from a parsed JSON object the lenient way the save files need: a missing member keeps
// the value the record already has, an unknown member is skipped, and a member of the wrong kind keeps its
// value too and is noted in `problems`. A list element or dictionary entry of the wrong kind takes its own
// default and is noted; the rest of the list is kept. Dictionaries are read in the file's order;
// enumeration keys are member names (or the numbers of members), and an entry whose key reads as nothing
// is skipped and noted. An enumeration value that no member has is of the wrong kind.
class RecordReader {
    const nlohmann::ordered_json& object_;
    std::vector<std::string>* problems_;
    std::string path_;

public:
    // Reads from `object` (a JSON object); notes go to `problems` when it is not null, each prefixed with
    // `path` and the member name.
    RecordReader(const nlohmann::ordered_json& object, std::vector<std::string>* problems, std::string path)
        : object_(object), problems_(problems), path_(std::move(path)) {}

    // Reads one member into `value`; `Describe` calls it once per field.
    template <typename T>
    void Field(std::string_view name, T& value) {
        const auto found = object_.find(name);
        if (found == object_.end() || (found->is_null() && !RecordOptional<T>)) {
            return;
        }
        const std::string path = path_ + std::string(name);
        try {
            T read = value;
            Value(*found, read, path);
            value = std::move(read);
        } catch (const nlohmann::json::exception& error) {
            Note(path, error.what());
        }
    }

private:
    void Note(const std::string& path, std::string_view what) const;

    template <typename T>
    void Value(const nlohmann::ordered_json& json, T& value, const std::string& path) {
        if constexpr (requires(T & record, RecordReader & reader) { record.Describe(reader); }) {
            if (!json.is_object()) {
                throw nlohmann::json::type_error::create(302, "expected an object", nullptr);
            }
            RecordReader members(json, problems_, path + ".");
            value.Describe(members);
        } else if constexpr (RecordOptional<T>) {
            Optional(json, value, path);
        } else if constexpr (RecordList<T>) {
            List(json, value, path);
        } else if constexpr (RecordDictionary<T>) {
            Dictionary(json, value, path);
        } else {
            JsonValue::Read(json, value);
        }
    }

    template <typename T>
    void Optional(const nlohmann::ordered_json& json, T& value, const std::string& path) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        Value(json, inner, path);
        value = std::move(inner);
    }

    template <typename T>
    void List(const nlohmann::ordered_json& json, T& items, const std::string& path) {
        if (!json.is_array()) {
            throw nlohmann::json::type_error::create(302, "expected an array", nullptr);
        }
        T read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each item goes through a local, because a list of booleans hands out proxies, not references.
            typename T::value_type item{};
            Element(json[i], item, path + "[" + std::to_string(i) + "]");
            read.push_back(std::move(item));
        }
        items = std::move(read);
    }

    template <typename T>
    void Dictionary(const nlohmann::ordered_json& json, T& entries, const std::string& path) {
        if (!json.is_object()) {
            throw nlohmann::json::type_error::create(302, "expected an object", nullptr);
        }
        T read;
        for (const auto& [keyText, entryJson] : json.items()) {
            const std::optional<typename T::key_type> key = Key<typename T::key_type>(keyText);
            if (!key) {
                Note(path, "no such key: " + keyText);
                continue;
            }
            typename T::mapped_type entry{};
            Element(entryJson, entry, path + "." + keyText);
            read[*key] = std::move(entry);
        }
        entries = std::move(read);
    }

    // Reads one element of a list or dictionary; one of the wrong kind keeps its default.
    template <typename T>
    void Element(const nlohmann::ordered_json& json, T& value, const std::string& path) {
        T read = value;
        try {
            Value(json, read, path);
            value = std::move(read);
        } catch (const nlohmann::json::exception& error) {
            Note(path, error.what());
        }
    }

    template <typename K>
    static std::optional<K> Key(const std::string& text) {
        if constexpr (std::is_enum_v<K>) {
            const std::optional<K> key = Enum<K>::ParseNameOrNumber(text);
            return key && Enum<K>::IsDefined(*key) ? key : std::nullopt;
        } else if constexpr (std::is_integral_v<K>) {
            return Number::ParseInteger<K>(text);
        } else {
            return K(text);
        }
    }
};

}  // namespace platform
