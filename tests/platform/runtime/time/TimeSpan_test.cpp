/*
 * Checks durations held as a signed 64-bit count of ticks: their text form, their parts and
 * totals, and their limits. Parsing accepts what ToString writes and returns no value for other
 * shapes. Amounts too large for the count stop at its ends instead of wrapping around.
 */
#include "platform/runtime/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(TimeSpanTest, WritesDaysAndClockParts) {
    // The fraction appears only when it is not zero, and then with seven digits. The smallest span
    // is listed because its magnitude does not fit a positive 64-bit count, so negating it before
    // writing would overflow.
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

TEST(TimeSpanTest, ReadsBackWhatItWrites) {
    for (const TimeSpan span : {TimeSpan(0, 5, 7, 9), TimeSpan(2, 5, 0, 0), -TimeSpan(1, 2, 0, 0),
                                TimeSpan::FromSeconds(1.5), TimeSpan(), TimeSpan(1, 0, 0, 0)}) {
        SCOPED_TRACE(span.ToString());
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    }
    // A shorter fraction is read by its decimal place: .25 is 250 milliseconds, not 25 ticks.
    EXPECT_EQ(TimeSpan::Parse("00:00:01.25"), TimeSpan::FromMilliseconds(1250));
}

TEST(TimeSpanTest, RefusesTextsThatAreNoSpan) {
    // Clock parts need two digits and must stay in range, a fraction takes one to seven digits,
    // and 99999999 days exceed the roughly 10.7 million that the tick count can hold.
    for (const char* text : {"", "1:00:00", "00:60:00", "24:00:00", "00:00:00.", "00:00:00.12345678", "1.",
                             "x.00:00:00", "00:00:01 ", "00-00-01", "99999999.00:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimeSpan::Parse(text), std::nullopt);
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
    // Parts are cut toward zero and keep the sign: -1500 ms is -1 second and -500 milliseconds.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1500).Milliseconds(), -500);
}

TEST(TimeSpanTest, BadAmountsSaturateOrGiveZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan(INT_MAX, 0, 0, 0).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan(INT_MIN, INT_MIN, 0, 0).Ticks(), std::numeric_limits<std::int64_t>::min());
    const TimeSpan longest(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(longest + TimeSpan(1), longest);
    // The negated maximum lies one tick above the minimum, so taking five more has to stop there.
    EXPECT_EQ((-longest - TimeSpan(5)).Ticks(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace platform
