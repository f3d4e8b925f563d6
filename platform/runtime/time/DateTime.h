#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/time/DateTimeKind.h"
#include "platform/runtime/time/TimeSpan.h"

namespace platform {

// A date and time of day from 0001-01-01 to 9999-12-31 in 100-nanosecond ticks (proleptic Gregorian
// calendar), with its kind. Out-of-range results clamp to MinValue and MaxValue instead of failing; two
// values compare by their ticks alone, whatever their kinds.
class DateTime {
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;

public:
    // Ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00:00, unspecified kind.
    constexpr DateTime() = default;
    // `ticks` clamped to the range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // From calendar parts; a part out of its range is clamped into it (month 13 is December, day 31 of
    // April is the 30th), so a bad part never yields an invalid date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // 0001-01-01 00:00:00, unspecified kind: the "no date" answer of failed parses.
    static DateTime MinValue() { return DateTime(); }
    // 9999-12-31 23:59:59.9999999.
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    // Now in UTC, from Clock.
    static DateTime UtcNow();
    // Now in the device's local time, from Clock.
    static DateTime Now();
    // Whether the Gregorian year has a 29 February.
    static bool IsLeapYear(int year);
    // Days of the month, 28 to 31; 0 when the month is not 1 to 12.
    static int DaysInMonth(int year, int month);

    // `text` read in exactly `format` (a custom pattern such as "yyyy/MM/dd HH:mm:ss", or "G" or "o"):
    // no white space beyond what the pattern has, two digits where the pattern has two letters. A text
    // with a zone ("Z" or an offset) gives UTC or local time; nullopt when anything does not match.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    // Ticks since 0001-01-01 00:00.
    constexpr std::int64_t Ticks() const { return ticks_; }
    // UTC, local or unspecified.
    constexpr DateTimeKind Kind() const { return kind_; }
    // The calendar and clock parts (year 1 to 9999, month 1 to 12, day from 1, hour 0 to 23, ...).
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // Ticks within the second, 0 to 9999999.
    int SubsecondTicks() const { return static_cast<int>(ticks_ % TimeSpan::TicksPerSecond); }
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    // The time since midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The same instant in UTC; an unspecified value counts as local, as the managed runtime does.
    DateTime ToUniversalTime() const;
    // The same instant in local time; an unspecified value counts as UTC.
    DateTime ToLocalTime() const;
    // The same ticks with another kind.
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    // Later by the span or amount (earlier when negative), clamped to the range.
    DateTime Add(TimeSpan span) const { return *this + span; }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // Written in `format`: a custom pattern of yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f to
    // fffffff, tt and K, other characters as they are; "G" is the en-US general form "M/d/yyyy h:mm:ss tt"
    // and "o" the round trip "yyyy-MM-ddTHH:mm:ss.fffffffK".
    std::string ToString(std::string_view format) const;
    // The en-US general form.
    std::string ToString() const { return ToString("G"); }

    // Shifted by a span, clamped to the range; the difference of two values as a span.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    // By ticks alone, whatever the kinds.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    // Days since 0001-01-01 of a valid date.
    static std::int64_t DaysFromCivil(int year, int month, int day);
    // Year, month and day of the value.
    void Civil(int& year, int& month, int& day) const;
};

}  // namespace platform
