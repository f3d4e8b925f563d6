/*
 * Checks a value holder that starts out marked as changed and stays so until Confirm hands out the
 * value and clears the mark.
 */
#include "framework/util/BufferedValue.h"

#include <gtest/gtest.h>

#include <string>

namespace Orrivane::Util {
namespace {

TEST(BufferedValueTest, ReportsOnlyRealChanges) {
    BufferedValue<int> value(5);
    EXPECT_TRUE(value.IsChanged);
    EXPECT_EQ(value.ToString(), "5, True");
    EXPECT_EQ(value.Confirm(), 5);
    EXPECT_FALSE(value.IsChanged);
    // Setting an equal value must not raise the flag; only the 6 below does.
    value.set_Value(5);
    EXPECT_FALSE(value.IsChanged);
    value.set_Value(6);
    EXPECT_TRUE(value.IsChanged);
    EXPECT_EQ(value.Value(), 6);
    EXPECT_EQ(value.ToString(), "6, True");
}

TEST(BufferedValueTest, ACopyHasItsOwnFlag) {
    const BufferedValue<std::string> original(std::string("park"));
    BufferedValue<std::string> copy = original;
    // Confirming the copy must leave the original still marked.
    copy.Confirm();
    EXPECT_FALSE(copy.IsChanged);
    EXPECT_TRUE(original.IsChanged);
    EXPECT_EQ(copy.ToString(), "park, False");
}

}  // namespace
}  // namespace Orrivane::Util
