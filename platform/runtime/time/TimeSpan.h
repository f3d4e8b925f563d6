#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A signed length of time in 100-nanosecond ticks, as the managed runtime counts it. Arithmetic saturates
// at the ends of the range instead of overflowing.
class TimeSpan {
    std::int64_t ticks_ = 0;

public:
    // Ticks in each unit.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // Zero length.
    constexpr TimeSpan() = default;
    // A span of `ticks`.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Days, hours, minutes and seconds added up; each may be negative or beyond its usual range, and the sum
    // saturates.
    TimeSpan(int days, int hours, int minutes, int seconds);

    // A span of so many units, rounded to the nearest tick; NaN gives zero, too large saturates.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) {
        return FromUnits(milliseconds, TicksPerMillisecond);
    }

    // The length in ticks.
    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole days, truncated toward zero.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The hours part, -23 to 23 (the sign of the span).
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    // The minutes part, -59 to 59.
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    // The seconds part, -59 to 59.
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    // The milliseconds part, -999 to 999.
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    // The whole length in each unit, with fractions.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss", with ".fffffff" when the span has a fraction of a second.
    std::string ToString() const;
    // Reads what ToString writes: "[-][d.]hh:mm:ss[.f to fffffff]", hours 0 to 23, minutes and seconds 0
    // to 59; nullopt for anything else.
    static std::optional<TimeSpan> Parse(std::string_view text);

    // Sums, differences and the negation, saturating at the ends of the range.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;
    // By length.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
};

}  // namespace platform
