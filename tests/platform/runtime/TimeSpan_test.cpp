/*
 * Checks TimeSpan, a signed 64-bit count of ticks with ten million to the second: its text form,
 * its parts and totals, and its behaviour at the limits.
 */
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(TimeSpanTest, WritesDaysAndClockParts) {
    // Days and fractions appear only when they are not zero, and one minus sign covers the whole
    // text. The smallest value is a case of its own because its positive counterpart does not fit
    // in 64 bits.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(0, 5, 7, 9), "05:07:09"},
        {TimeSpan(2, 5, 0, 0), "2.05:00:00"},
        {-TimeSpan(1, 2, 0, 0), "-1.02:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan(std::numeric_limits<std::int64_t>::min()), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

TEST(TimeSpanTest, PartsAndTotals) {
    const TimeSpan span(1, 0, 30, 0);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 0);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 24.5);
    EXPECT_EQ(TimeSpan(0, 0, 59, 59).TotalSeconds(), 3599.0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(500).Seconds(), 0);
    // -1500 ms splits into -1 s and -500 ms, so the parts carry the sign of the span.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1500).Milliseconds(), -500);
}

TEST(TimeSpanTest, BadAmountsSaturateOrGiveZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
    // INT_MAX days come to about 1.9e21 ticks, while 64 bits hold about 9.2e18.
    EXPECT_EQ(TimeSpan(INT_MAX, 0, 0, 0).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan(INT_MIN, INT_MIN, 0, 0).Ticks(), std::numeric_limits<std::int64_t>::min());
    const TimeSpan longest(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(longest + TimeSpan(1), longest);
    // -longest is one tick above the minimum, so taking away 5 has to stop at the minimum instead
    // of wrapping round.
    EXPECT_EQ((-longest - TimeSpan(5)).Ticks(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace platform
