/*
 * Does saturating tick arithmetic and converts spans to and from text. The arithmetic operators
 * and the constructor from parts go through helpers that stop at the ends of the 64-bit range.
 * Parsing uses small Take functions that each remove what they read from the front of a shared
 * view, so they must run in the order of the text, and whatever remains at the end is an error.
 * Both text directions handle the sign separately and work on the magnitude.
 */
#include "platform/runtime/time/TimeSpan.h"

#include <cstdio>
#include <limits>

#include "platform/runtime/text/Number.h"

namespace platform {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of one tells
        // which end was passed.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t SaturatingProduct(std::int64_t count, std::int64_t unit) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(count, unit, &product)) {
        // The unit is a positive tick count in every call, so the sign of the count alone decides
        // the end.
        return count < 0 ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

// Reads the digits at the front of `text` into `value` and drops them; false when there are none or
// more than `maxDigits`.
bool TakeNumber(std::string_view& text, std::size_t maxDigits, std::int64_t& value) {
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        // Too many digits is a failure, not a place to stop, so a limit of two rejects "123"
        // instead of leaving the "3" behind.
        if (++digits > maxDigits) {
            return false;
        }
        value = value * 10 + (text[digits - 1] - '0');
    }
    text.remove_prefix(digits);
    return digits > 0;
}

// Drops `separator` from the front of `text`; false when it is not there.
bool TakeSeparator(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

// Reads "hh:mm:ss" (two digits each, in their ranges) into ticks.
bool TakeClock(std::string_view& text, std::int64_t& ticks) {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    // The colon positions are checked first because TakeNumber by itself would accept a single
    // digit for the hours or minutes.
    const bool read = text.size() >= 8 && text[2] == ':' && text[5] == ':' && TakeNumber(text, 2, hours) &&
                      TakeSeparator(text, ':') && TakeNumber(text, 2, minutes) && TakeSeparator(text, ':') &&
                      TakeNumber(text, 2, seconds);
    ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
            seconds * TimeSpan::TicksPerSecond;
    // Hour 24 is refused; a full day is written "1.00:00:00".
    return read && hours < 24 && minutes < 60 && seconds < 60;
}

// Reads ".f" to ".fffffff" into ticks; nothing there reads as zero.
bool TakeFraction(std::string_view& text, std::int64_t& ticks) {
    ticks = 0;
    if (!TakeSeparator(text, '.')) {
        return true;
    }
    // Measured after the dot is gone, so that the drop in size below is the number of digits read.
    const std::size_t digits = text.size();
    if (!TakeNumber(text, 7, ticks)) {
        return false;
    }
    // Pads to seven places: ".5" reads as 5 and becomes 5000000 ticks, half a second.
    for (std::size_t i = digits - text.size(); i < 7; ++i) {
        ticks *= 10;
    }
    return true;
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_((TimeSpan(SaturatingProduct(days, TicksPerDay)) +
              TimeSpan(SaturatingProduct(hours, TicksPerHour)) +
              TimeSpan(SaturatingProduct(minutes, TicksPerMinute)) +
              TimeSpan(SaturatingProduct(seconds, TicksPerSecond)))
                 .Ticks()) {}

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Scaling comes before rounding, so fractions of a unit survive: 1.5 seconds is 15000000
    // ticks.
    return TimeSpan(
        Number::Saturate<std::int64_t>(Number::RoundHalfToEven(count * static_cast<double>(ticksPerUnit))));
}

std::string TimeSpan::ToString() const {
    // The magnitude of the minimum span does not fit in 64 bits; its unsigned form does.
    const bool negative = ticks_ < 0;
    // Unsigned subtraction from zero is well defined for the minimum too, where negating the
    // signed value would overflow.
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    // The day part appears only from one full day on. A span of -864015000000 ticks has one day
    // and 15000000 ticks left, and gives "-1.00:00:01.5000000".
    if (days > 0) {
        length += std::snprintf(text + length, sizeof text - length, "%llu.",
                                static_cast<unsigned long long>(days));
    }
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / TicksPerHour),
                            static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                            static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    // A fraction is written with all seven digits, trailing zeros included.
    if (rest % TicksPerSecond != 0) {
        std::snprintf(text + length, sizeof text - length, ".%07llu",
                      static_cast<unsigned long long>(rest % TicksPerSecond));
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = TakeSeparator(text, '-');
    std::int64_t days = 0;
    // A day count is there when a dot comes before the first colon.
    const std::size_t dot = text.find('.');
    // The dot's position tells "1.02:03:04", with a day count, from "02:03:04.5", with a fraction.
    // With no colon at all the dot counts as ending a day count, and TakeClock then fails.
    if (dot != std::string_view::npos && dot < text.find(':') &&
        !(TakeNumber(text, 8, days) && TakeSeparator(text, '.'))) {
        return std::nullopt;
    }
    std::int64_t clock = 0;
    std::int64_t fraction = 0;
    // 10675199 is the number of whole days that fit in 64-bit ticks, so the product below cannot
    // overflow; the additions after it saturate.
    if (!TakeClock(text, clock) || !TakeFraction(text, fraction) || !text.empty() || days > 10'675'199) {
        return std::nullopt;
    }
    const TimeSpan span = TimeSpan(days * TicksPerDay) + TimeSpan(clock) + TimeSpan(fraction);
    // The sign applies to the whole span, days, clock and fraction together.
    return negative ? -span : span;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return *this + -other;
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, so its negation is the maximum, one tick
    // short of its magnitude.
    return TimeSpan(ticks_ == std::numeric_limits<std::int64_t>::min()
                        ? std::numeric_limits<std::int64_t>::max()
                        : -ticks_);
}

}  // namespace platform
