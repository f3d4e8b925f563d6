#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Numbers to and from text without a culture: the invariant integer rule, the en-US float rule, the save
// files' float text and the rounding and range rules of the managed runtime that the game was written for.
class Number {
public:
    // The integer rule: white space around, one optional sign, decimal digits only; out of range (or any
    // negative value for an unsigned type) is nullopt.
    template <std::integral T>
    static std::optional<T> ParseInteger(std::string_view text);
    // The float rule: white space around, a sign, digits with one optional point, an optional exponent, or
    // the symbols "NaN", "Infinity", "-Infinity"; beyond the float range is nullopt, too small gives 0.
    static std::optional<float> ParseFloat(std::string_view text);
    // The float rule for doubles.
    static std::optional<double> ParseDouble(std::string_view text);

    // Shortest of 7 or 9 significant digits that reads back to the same float, in the general layout
    // (exponent form such as 1E+07 once the exponent reaches the digit count, or from 1E-05 down).
    static std::string ToString(float value);
    // Shortest digits that read back to the same double, exponent form from 1E+15 and below 1E-05.
    static std::string ToString(double value);
    // Decimal digits with a leading "-" for negative values.
    template <std::integral T>
    static std::string ToString(T value);
    // The save files' JSON number text of a float: ToString with ".0" added to a whole number (250.0);
    // non-finite values give their symbol, which JSON can only hold as a string.
    static std::string ToJsonText(float value);
    // The save files' JSON number text of a double, with the same ".0" rule.
    static std::string ToJsonText(double value);

    // The nearest integral value; an exact half goes to the even neighbour (2.5 -> 2, -3.5 -> -4).
    static double RoundHalfToEven(double value) { return std::nearbyint(value); }
    // Truncates toward zero into T's range: NaN gives 0, values beyond the range give T's minimum or
    // maximum, never undefined behaviour.
    template <std::integral T>
    static T Saturate(double value);

private:
    // The white space of both rules: blanks, tabs, line and page breaks.
    static constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // `text` without its white space around, nor the NUL characters after it.
    static constexpr std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && IsWhiteSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (IsWhiteSpace(text.back()) || text.back() == '\0')) {
            text.remove_suffix(1);
        }
        return text;
    }
    // How many decimal digits `text` has in a row from `from`.
    static std::size_t CountDigits(std::string_view text, std::size_t from);
    // Whether `text` (already trimmed, sign removed) has the float rule's shape.
    static bool IsFloatShape(std::string_view text);
    // Whether a float-shaped text that the type cannot hold is too large rather than too small.
    static bool IsLargeMagnitude(std::string_view text);
    template <std::floating_point T>
    static std::optional<T> ParseFloating(std::string_view text);
    template <std::floating_point T>
    static std::optional<T> ParseSymbol(std::string_view text);
    // The general layout of significant `digits` (no trailing zeros) times 10^exponent, switching to the
    // exponent form at `precision`.
    static std::string Layout(bool negative, std::string_view digits, int exponent, int precision);
    // `value` in scientific form with `significant` digits (0 for the shortest round trip), split up.
    template <std::floating_point T>
    static std::string Scientific(T value, int significant, std::string& digits, int& exponent);
    template <std::floating_point T>
    static std::string NonFinite(T value);
    // The general text of a float or double (see ToString).
    template <std::floating_point T>
    static std::string Format(T value);
    // The save form of a float or double (see ToJsonText).
    template <std::floating_point T>
    static std::string JsonText(T value);
    // `text` with ".0" added when it has neither a point nor an exponent.
    static std::string WithPointZero(std::string text);
};

template <std::integral T>
std::optional<T> Number::ParseInteger(std::string_view text) {
    // One walk over the digits: a table holds thousands of short numbers, for which a second walk (or a
    // wider parse and a range check) costs more than the digits themselves. Most are bare digits, so the
    // white space and the sign are looked for only when the text starts or ends with something else.
    std::string_view digits = text;
    bool negative = false;
    if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back())) {
        const std::string_view trimmed = Trimmed(text);
        negative = !trimmed.empty() && trimmed.front() == '-';
        digits = !trimmed.empty() && (negative || trimmed.front() == '+') ? trimmed.substr(1) : trimmed;
        if (digits.empty()) {
            return std::nullopt;
        }
    }
    // The largest magnitude the sign allows; a negative unsigned value can only be zero.
    std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
        limit = std::is_signed_v<T> ? limit + 1u : 0u;
    }
    std::uint64_t magnitude = 0;
    // Fewer digits than the type's largest value has cannot go past it (nor past 64 bits) on the way.
    const bool shortRun = digits.size() <= static_cast<std::size_t>(std::numeric_limits<T>::digits10);
    for (const char c : digits) {
        const std::uint64_t digit = static_cast<unsigned char>(c) - std::uint64_t{'0'};
        if (digit > 9u || (!shortRun && (digit > limit || magnitude > (limit - digit) / 10u))) {
            return std::nullopt;
        }
        magnitude = magnitude * 10u + digit;
    }
    if (magnitude > limit) {
        return std::nullopt;
    }
    if (!negative || magnitude == 0) {
        return static_cast<T>(magnitude);
    }
    return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1u) - 1);
}

template <std::integral T>
std::string Number::ToString(T value) {
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

template <std::integral T>
T Number::Saturate(double value) {
    if (std::isnan(value)) {
        return T{0};
    }
    // Both limits are exact as doubles only as powers of two, so compare against max + 1.
    constexpr double kUpper = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    constexpr double kLower = static_cast<double>(std::numeric_limits<T>::min());
    if (value >= kUpper) {
        return std::numeric_limits<T>::max();
    }
    if (value <= kLower) {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value);
}

}  // namespace platform
