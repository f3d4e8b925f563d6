/*
 * Checks calendar dates and times: writing and exact reading by format, conversion between UTC and
 * local time, arithmetic and limits. Tests that depend on the zone or the current time pin them
 * through Clock, and the fixture undoes the pins afterwards. Text that does not match its format
 * gives no value, while out-of-range numbers passed to constructors or arithmetic are clamped.
 */
#include "platform/runtime/time/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime/time/Clock.h"

namespace platform {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
    // The pins are static state, so without this a pinned time or offset would carry over into the
    // next test.
    void TearDown() override { Clock::Reset(); }
};

struct FormatCase {
    const char* format;
    DateTime value;
    const char* text;
};

TEST_F(DateTimeTest, EachFormatWritesAndReadsBack) {
    // The offset has to be pinned first: the "o" format writes it for a Local value, so the
    // expected "+09:00" would otherwise depend on the machine's zone.
    Clock::PinLocalOffset(TimeSpan(0, 9, 0, 0));
    const DateTime afternoon(2024, 3, 5, 14, 7, 9);
    // A tick is 100 nanoseconds, so 1234567 ticks fill all seven fraction digits as .1234567.
    const DateTime fraction = DateTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc) + TimeSpan(1234567);
    const FormatCase cases[] = {
        {"yyyy-MM-dd", DateTime(2024, 3, 5), "2024-03-05"},
        {"yyyy/MM/dd HH:mm:ss", afternoon, "2024/03/05 14:07:09"},
        {"G", afternoon, "3/5/2024 2:07:09 PM"},
        {"G", DateTime(2026, 12, 20, 0, 41, 7), "12/20/2026 12:41:07 AM"},
        {"G", DateTime(2026, 12, 20, 12, 0, 0), "12/20/2026 12:00:00 PM"},
        {"yyyy/MM/dd/HH/mm", DateTime(2024, 3, 5, 14, 7), "2024/03/05/14/07"},
        {"o", fraction, "2024-03-05T14:07:09.1234567Z"},
        {"o", afternoon.SpecifyKind(DateTimeKind::Local), "2024-03-05T14:07:09.0000000+09:00"},
        {"o", afternoon, "2024-03-05T14:07:09.0000000"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        EXPECT_EQ(c.value.ToString(c.format), c.text);
        const std::optional<DateTime> back = DateTime::ParseExact(c.text, c.format);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Ticks(), c.value.Ticks());
        // In the "o" format the ending carries the kind: "Z" reads as Utc, an offset as Local, and
        // no ending as the kind a plain constructor gives.
        EXPECT_EQ(back->Kind(), c.value.Kind());
    }
}

TEST_F(DateTimeTest, ARoundTripTextWithAnotherOffsetBecomesLocalTime) {
    Clock::PinLocalOffset(TimeSpan(0, 9, 0, 0));
    const std::optional<DateTime> read = DateTime::ParseExact("2024-03-05T14:07:09.0000000-05:00", "o");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    // 14:07:09 at -05:00 is 19:07:09 UTC, and nine hours more is 04:07:09 on the next day.
    EXPECT_EQ(read->ToString("yyyy/MM/dd HH:mm:ss"), "2024/03/06 04:07:09");
}

TEST_F(DateTimeTest, AnExactParseThatDoesNotMatchFails) {
    // Parsing is strict in both shape and value: no stray spaces, no missing leading zeros where
    // the format doubles a letter, and no date that the calendar lacks, such as 29 February 2023.
    // Nothing is clamped here, unlike in the constructors.
    const struct {
        const char* text;
        const char* format;
    } cases[] = {
        {"2024-03-05 14:07:09", "yyyy/MM/dd HH:mm:ss"},
        {" 2024/03/05 14:07:09", "yyyy/MM/dd HH:mm:ss"},
        {"2024/03/05 14:07:09 ", "yyyy/MM/dd HH:mm:ss"},
        {"2024/3/5/14/07", "yyyy/MM/dd/HH/mm"},
        {"2023/02/29 00:00:00", "yyyy/MM/dd HH:mm:ss"},
        {"2024/03/05 24:00:00", "yyyy/MM/dd HH:mm:ss"},
        {"2024/13/05 00:00:00", "yyyy/MM/dd HH:mm:ss"},
        {"0000/01/01 00:00:00", "yyyy/MM/dd HH:mm:ss"},
        {"3/5/2024 13:07:09 PM", "G"},
        {"3/5/2024 2:07:09", "G"},
        {"2024-03-05T14:07:09.123Z", "o"},
        {"2024-03-05T14:07:09.0000000+9:00", "o"},
        {"", "yyyy-MM-dd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::ParseExact(c.text, c.format), std::nullopt);
    }
}

TEST_F(DateTimeTest, UtcAndLocalDatesDifferNearMidnight) {
    // 23:30 UTC plus nine hours is 08:30 on the next day, so the two dates differ.
    Clock::PinUtcTicks(DateTime(2024, 3, 5, 23, 30, 0).Ticks());
    Clock::PinLocalOffset(TimeSpan(0, 9, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd"), "2024-03-05");
    EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm"), "2024-03-06 08:30");
    EXPECT_EQ(DateTime::Now().ToUniversalTime().Ticks(), DateTime::UtcNow().Ticks());

    Clock::PinLocalOffset(TimeSpan(0, -5, 0, 0));
    // Advance moves the pinned time: 23:30 plus 2:45 is 02:15 UTC on 6 March, which at -05:00 is
    // still 21:15 on 5 March.
    Clock::Advance(TimeSpan(0, 2, 45, 0));
    EXPECT_EQ(DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm"), "2024-03-06 02:15");
    EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm"), "2024-03-05 21:15");
    EXPECT_EQ((DateTime::Now().Date() - DateTime::UtcNow().Date()).Days(), -1);
}

TEST_F(DateTimeTest, CalendarPartsAndArithmetic) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 2);
    EXPECT_EQ(leapDay.Day(), 29);
    EXPECT_EQ(leapDay.Millisecond(), 999);
    // Days of the week count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.AddDays(1).ToString("yyyy-MM-dd"), "2024-03-01");
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(DateTime(9999, 12, 31).ToString("yyyy-MM-dd"), "9999-12-31");
    // A century year is a leap year only when 400 divides it.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_EQ(DateTime(2024, 3, 6) - DateTime(2024, 3, 5, 12, 0, 0), TimeSpan(0, 12, 0, 0));
}

TEST_F(DateTimeTest, OutOfRangeValuesClampInsteadOfFailing) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1e300), DateTime::MinValue());
    EXPECT_EQ(DateTime(2023, 2, 30).ToString("yyyy-MM-dd"), "2023-02-28");
    // Each part is clamped by itself with no carry into the next: month 13 becomes 12, hour 25
    // becomes 23, and 61 becomes 59.
    EXPECT_EQ(DateTime(2023, 13, 1, 25, 61, 61).ToString("yyyy/MM/dd HH:mm:ss"), "2023/12/01 23:59:59");
    EXPECT_EQ(DateTime(-5, 0, 0).ToString("yyyy-MM-dd"), "0001-01-01");
}

}  // namespace
}  // namespace platform
