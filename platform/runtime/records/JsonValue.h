#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/maths/Vector4.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"

namespace platform {

// Reading of the plain value kinds that scene fields and saved records share: booleans, integers, floats,
// texts, enumerations (as integers) and the float tuples (vectors, quaternions, colours as arrays). A value
// of the wrong kind throws nlohmann's type_error, which the callers turn into "keeps its default".
class JsonValue {
public:
    // How many floats a tuple type holds; 0 for every other type.
    template <typename T>
    static constexpr int kTupleSize = 0;

    // Whether Read handles T.
    template <typename T>
    static constexpr bool kPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                   std::is_same_v<T, std::string> || (kTupleSize<T> > 0);

    // Reads `json` into `value`, leaving it untouched when `json` is not of T's kind. Integers must be whole
    // and in T's range; floats also accept the texts "NaN", "Infinity" and "-Infinity".
    template <typename T, typename Json>
    requires kPlain<T>
    static void Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(json, number);
            if constexpr (ListedEnum<T>) {
                if (!Enum<T>::IsDefined(static_cast<T>(number))) {
                    Fail(json, "the number of a member");
                }
            }
            value = static_cast<T>(number);
        } else if constexpr (kTupleSize<T> > 0) {
            ReadTuple(json, value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            value = json.template get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = ReadFloating<T>(json);
        } else {
            value = ReadInteger<T>(json);
        }
    }

private:
    template <typename Json>
    [[noreturn]] static void Fail(const Json& json, const std::string& expected) {
        throw nlohmann::json::type_error::create(302, "expected " + expected + ", found " + json.type_name(),
                                                 nullptr);
    }

    template <std::integral T, typename Json>
    static T ReadInteger(const Json& json) {
        if (json.is_number_unsigned()) {
            const auto number = json.template get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return static_cast<T>(number);
            }
        } else if (json.is_number_integer()) {
            const auto number = json.template get<std::int64_t>();
            if (std::in_range<T>(number)) {
                return static_cast<T>(number);
            }
        } else if (json.is_number_float()) {
            // A whole float within T's range converts without loss; the saturated value is the exact one.
            const double number = json.template get<double>();
            const T converted = Number::Saturate<T>(number);
            if (number == static_cast<double>(converted)) {
                return converted;
            }
        }
        Fail(json, "a whole number in range");
    }

    template <std::floating_point T, typename Json>
    static T ReadFloating(const Json& json) {
        if (json.is_number()) {
            // A finite number beyond T's range would become an infinity that is then saved back.
            const double number = json.template get<double>();
            if (std::isfinite(number) &&
                std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
                Fail(json, "a number in range");
            }
            return static_cast<T>(number);
        }
        if (json.is_string()) {
            const std::string& text = json.template get_ref<const std::string&>();
            if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
                return *Number::ParseFloat(text);
            }
        }
        Fail(json, "a number");
    }

    template <typename T, typename Json>
    static void ReadTuple(const Json& json, T& value) {
        constexpr int size = kTupleSize<T>;
        if (!json.is_array() || json.size() != static_cast<std::size_t>(size)) {
            Fail(json, "an array of " + std::to_string(size) + " numbers");
        }
        T read = value;
        for (int i = 0; i < size; ++i) {
            read[i] = ReadFloating<float>(json[static_cast<std::size_t>(i)]);
        }
        value = read;
    }
};

template <>
inline constexpr int JsonValue::kTupleSize<Vector2> = 2;
template <>
inline constexpr int JsonValue::kTupleSize<Vector3> = 3;
template <>
inline constexpr int JsonValue::kTupleSize<Vector4> = 4;
template <>
inline constexpr int JsonValue::kTupleSize<Quaternion> = 4;
template <>
inline constexpr int JsonValue::kTupleSize<Color> = 4;

}  // namespace platform
