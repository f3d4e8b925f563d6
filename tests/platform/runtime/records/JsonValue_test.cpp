/*
 * Tests how JsonValue::Read converts single JSON values to integers, enums, floats and vectors. A
 * value of the wrong kind or range raises type_error, and the tests check that a failed read
 * leaves the target as it was. The target is reused between calls, so later checks depend on the
 * last successful read.
 */
#include "platform/runtime/records/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

enum class Kind : std::uint8_t { A = 0, B = 1 };

TEST(JsonValueTest, IntegersMustBeWholeAndInRange) {
    int value = 5;
    JsonValue::Read(nlohmann::json(3.0), value);
    EXPECT_EQ(value, 3);
    // In turn: a fraction, a number above INT_MAX, a string, a bool, and a double far beyond the
    // range of int.
    const nlohmann::json wrong[] = {nlohmann::json(1.5), nlohmann::json(3000000000LL), nlohmann::json("7"),
                                    nlohmann::json(true), nlohmann::json(1e300)};
    for (const nlohmann::json& json : wrong) {
        SCOPED_TRACE(json.dump());
        EXPECT_THROW(JsonValue::Read(json, value), nlohmann::json::type_error);
        EXPECT_EQ(value, 3);
    }
    std::int64_t wide = 0;
    // This is 2^63, one above INT64_MAX. It is also what INT64_MAX becomes when rounded to a
    // double, and it is read as INT64_MAX instead of being refused.
    JsonValue::Read(nlohmann::json(9223372036854775808.0), wide);
    EXPECT_EQ(wide, INT64_MAX);
    std::uint64_t large = 0;
    JsonValue::Read(nlohmann::json::parse("18446744073709551615"), large);
    EXPECT_EQ(large, UINT64_MAX);
    Kind kind = Kind::A;
    JsonValue::Read(nlohmann::json(1), kind);
    EXPECT_EQ(kind, Kind::B);
    // Kind is stored in an unsigned byte, so -1 is out of range.
    EXPECT_THROW(JsonValue::Read(nlohmann::json(-1), kind), nlohmann::json::type_error);
}

TEST(JsonValueTest, FloatsAcceptNumbersAndTheSymbolTexts) {
    float value = 0.0f;
    JsonValue::Read(nlohmann::json(2), value);
    EXPECT_EQ(value, 2.0f);
    JsonValue::Read(nlohmann::json("NaN"), value);
    EXPECT_TRUE(std::isnan(value));
    JsonValue::Read(nlohmann::json("-Infinity"), value);
    EXPECT_EQ(value, -INFINITY);
    // Strings are accepted for the symbols but not for ordinary numbers.
    EXPECT_THROW(JsonValue::Read(nlohmann::json("1.5"), value), nlohmann::json::type_error);
}

TEST(JsonValueTest, TuplesNeedTheirExactSize) {
    Vector3 value(9.0f, 9.0f, 9.0f);
    JsonValue::Read(nlohmann::json::parse("[1, 2.5, -3]"), value);
    EXPECT_EQ(value, Vector3(1.0f, 2.5f, -3.0f));
    EXPECT_THROW(JsonValue::Read(nlohmann::json::parse("[1, 2]"), value), nlohmann::json::type_error);
    // The first two elements are valid, so writing them straight into value would leave y at 2
    // instead of 2.5.
    EXPECT_THROW(JsonValue::Read(nlohmann::json::parse("[1, 2, \"x\"]"), value), nlohmann::json::type_error);
    EXPECT_EQ(value, Vector3(1.0f, 2.5f, -3.0f));
}

}  // namespace
}  // namespace platform
