/*
 * Turns a record into JSON text by letting the record's own Describe call back into Field for each
 * member. Value picks the written form from the member's type at compile time and recurses through
 * nested records, lists, optionals and dictionaries until Plain handles a single value. Each
 * writer appends to the same caller-owned string, so the text comes out strictly in call order and
 * nothing is revised afterwards.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/records/Enum.h"
#include "platform/runtime/records/JsonValue.h"
#include "platform/runtime/records/RecordKinds.h"
#include "platform/runtime/text/Number.h"

namespace platform {

// Writes a record as the compact JSON text of the save files: members in the order the record's
// `Describe` lists them, no white space, floats in their save form (250.0, 1E+07), enumerations as
// integers, dictionary keys as enumeration member names, texts or decimal numbers.
class RecordWriter {
    // Borrowed, not owned: the string must outlive the writer.
    std::string& text_;
    // Comma state of one object; it is not reset, so one writer serves one object.
    bool first_ = true;

public:
    // Appends to `text`.
    explicit RecordWriter(std::string& text) : text_(text) {}

    // Appends one member; `Describe` calls it once per field, in declaration order.
    template <typename T>
    void Field(std::string_view name, const T& value) {
        text_ += first_ ? "" : ",";
        first_ = false;
        AppendString(name);
        text_ += ':';
        Value(value);
    }

    // Appends a whole record as one JSON object.
    template <typename R>
    void Object(const R& record) {
        text_ += '{';
        // A fresh writer restarts the comma state, so the nested object's first member gets no
        // comma and the outer object's state is undisturbed.
        RecordWriter members(text_);
        // Describe is non-const because reading fills the fields through it; Field here takes them
        // by const reference.
        const_cast<R&>(record).Describe(members);
        text_ += '}';
    }

private:
    void AppendString(std::string_view text);
    void AppendFloat(std::string text);

    template <typename T>
    void Value(const T& value) {
        // A type with its own Describe is written as an object before the container kinds are
        // considered. A type that fits no branch is rejected at compile time by Plain's
        // constraint.
        if constexpr (requires(T & record, RecordWriter & writer) { record.Describe(writer); }) {
            Object(value);
        } else if constexpr (RecordOptional<T>) {
            Optional(value);
        } else if constexpr (RecordList<T>) {
            List(value);
        } else if constexpr (RecordDictionary<T>) {
            Dictionary(value);
        } else {
            Plain(value);
        }
    }

    template <typename T>
    void Optional(const T& value) {
        if (value) {
            Value(*value);
        } else {
            text_ += "null";
        }
    }

    template <typename T>
    void List(const T& items) {
        text_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            text_ += i == 0 ? "" : ",";
            Value(items[i]);
        }
        text_ += ']';
    }

    template <typename T>
    void Dictionary(const T& entries) {
        text_ += '{';
        bool first = true;
        for (const auto& [key, entry] : entries) {
            text_ += first ? "" : ",";
            first = false;
            AppendString(KeyText(key));
            text_ += ':';
            Value(entry);
        }
        text_ += '}';
    }

    template <typename K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>) {
            // A value that no member has becomes its decimal number.
            return Enum<K>::Name(key);
        } else if constexpr (std::is_integral_v<K>) {
            return Number::ToString(key);
        } else {
            return std::string(key);
        }
    }

    template <typename T>
    requires JsonValue::kPlain<T>
    void Plain(const T& value) {
        // bool is also an integral type, so it must be tested before the integral branch to come
        // out as true or false.
        if constexpr (std::is_same_v<T, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            text_ += Number::ToString(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            AppendFloat(Number::ToJsonText(value));
        } else if constexpr (std::is_integral_v<T>) {
            text_ += Number::ToString(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            AppendString(value);
        } else {
            // Only the float tuples are left here: a Vector2 of 1 and 250 becomes [1.0,250.0].
            text_ += '[';
            for (int i = 0; i < JsonValue::kTupleSize<T>; ++i) {
                text_ += i == 0 ? "" : ",";
                AppendFloat(Number::ToJsonText(value[i]));
            }
            text_ += ']';
        }
    }
};

}  // namespace platform
