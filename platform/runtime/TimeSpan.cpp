/*
 * Does arithmetic on a signed 64-bit tick count and turns it into text. Results that do not fit
 * stop at the largest or smallest span instead of wrapping, because sums, products and negation
 * each check for overflow. The constructor and the operators are built on those saturating steps.
 */
#include "platform/runtime/TimeSpan.h"

#include <cstdio>
#include <limits>

#include "platform/runtime/Number.h"

namespace platform {

namespace {

// A sum can overflow only when both operands have the same sign, so the sign of b alone tells
// which limit was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// The unit must be positive, since the sign of count alone chooses the limit.
std::int64_t SaturatingProduct(std::int64_t count, std::int64_t unit) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(count, unit, &product)) {
        return count < 0 ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

}  // namespace

// Each part is clamped before it is added, and the sum runs from days to seconds. If days already
// reach the maximum, negative hours are taken off that maximum.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_((TimeSpan(SaturatingProduct(days, TicksPerDay)) +
              TimeSpan(SaturatingProduct(hours, TicksPerHour)) +
              TimeSpan(SaturatingProduct(minutes, TicksPerMinute)) +
              TimeSpan(SaturatingProduct(seconds, TicksPerSecond)))
                 .Ticks()) {}

// Rounds to whole ticks before narrowing: 1.25 units of 10 ticks make 12.5, which becomes 12.
TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    return TimeSpan(
        Number::Saturate<std::int64_t>(Number::RoundHalfToEven(count * static_cast<double>(ticksPerUnit))));
}

std::string TimeSpan::ToString() const {
    // The magnitude of the minimum span does not fit in 64 bits; its unsigned form does.
    const bool negative = ticks_ < 0;
    // Unsigned subtraction wraps modulo 2^64, so the minimum, -2^63, yields 2^63 without signed
    // overflow.
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    // Days appear only when there is at least one, as in -1.02:03:04 against 02:03:04. Length
    // tracks where the next piece starts.
    if (days > 0) {
        length += std::snprintf(text + length, sizeof text - length, "%llu.",
                                static_cast<unsigned long long>(days));
    }
    length += std::snprintf(text + length, sizeof text - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / TicksPerHour),
                            static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                            static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    // The fraction is left out for whole seconds. Otherwise it is padded to seven digits, so 5
    // leftover ticks print as .0000005.
    if (rest % TicksPerSecond != 0) {
        std::snprintf(text + length, sizeof text - length, ".%07llu",
                      static_cast<unsigned long long>(rest % TicksPerSecond));
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // Going through negation and addition makes subtraction saturate too.
    return *this + -other;
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, and negating it would be undefined, so
    // it maps to the maximum.
    return TimeSpan(ticks_ == std::numeric_limits<std::int64_t>::min()
                        ? std::numeric_limits<std::int64_t>::max()
                        : -ticks_);
}

}  // namespace platform
