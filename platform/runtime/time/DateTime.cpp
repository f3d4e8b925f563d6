/*
 * Converts between a single tick count and calendar dates, and between UTC and local time.
 * Calendar parts become a day number on the way in, and Civil turns the day number back into year,
 * month and day on the way out, with both directions sharing the same epoch constants. Arithmetic
 * runs through TimeSpan, which saturates, and the tick constructor then clamps the result to the
 * calendar's range. Current time and offsets come from Clock, so its pins reach every conversion
 * here.
 */
#include "platform/runtime/time/DateTime.h"

#include <algorithm>

#include "platform/runtime/time/Clock.h"
#include "platform/runtime/time/DateTimeFormat.h"

namespace platform {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysSinceUnixEpoch(std::int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Works out to 306 - 719468 = -719162; subtracting it makes 0001-01-01 day 0.
const std::int64_t kDaysBeforeYearOne = DaysSinceUnixEpoch(1, 1, 1);

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, since they decide the limit: day 31 of February
    // becomes 28 in 2023 and 29 in 2024.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
             std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour +
             std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute +
             std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond +
             std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    return DateTime(Clock::UtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in bounds.
    if (month < 1 || month > 12) {
        return 0;
    }
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    return DateTimeFormat::Parse(text, format);
}

std::int64_t DateTime::DaysFromCivil(int year, int month, int day) {
    return DaysSinceUnixEpoch(year, month, day) - kDaysBeforeYearOne;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // H. Hinnant's civil_from_days.
    const std::int64_t z = ticks_ / TimeSpan::TicksPerDay + kDaysBeforeYearOne + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthPart = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthPart + 2) / 5 + 1);
    // Month parts 0 to 9 are March to December, 10 and 11 are January and February of the next
    // calendar year, which the line below adds.
    month = static_cast<int>(monthPart < 10 ? monthPart + 3 : monthPart - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year = 0, month = 0, day = 0;
    Civil(year, month, day);
    return day;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the UTC instant; a first guess from the local ticks finds it but for the hour
    // around a daylight-saving change.
    const TimeSpan guess = Clock::LocalOffset(ticks_);
    // Suppose the offset goes from -5 to -4 hours at 07:00 UTC. Local 04:00, looked up as if it
    // were UTC, gives -5 and so 09:00 UTC; there the offset is -4, and the result is 08:00 UTC.
    const TimeSpan offset = Clock::LocalOffset((TimeSpan(ticks_) - guess).Ticks());
    return DateTime((TimeSpan(ticks_) - offset).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    // The ticks are already UTC here, so one lookup is enough.
    return DateTime((TimeSpan(ticks_) + Clock::LocalOffset(ticks_)).Ticks(), DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const {
    return DateTimeFormat::Format(*this, format);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_);
}

}  // namespace platform
