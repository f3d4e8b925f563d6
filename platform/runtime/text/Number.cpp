/*
 * Parses and prints floating-point numbers without regard to locale, on top of std::from_chars and
 * std::to_chars. Reading trims the text, takes off the sign, checks the shape and only then
 * converts, because from_chars alone would also accept spellings such as "inf". Writing splits the
 * value into significant digits and a decimal exponent, from which one layout routine places the
 * point or chooses the exponent form. The JSON variants build on the same text.
 */
#include "platform/runtime/text/Number.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Removes one leading sign and tells which it was.
std::string_view TakeSign(std::string_view text, bool& negative) {
    negative = false;
    // Only one sign is taken: "+-5" leaves "-5", which IsFloatShape then rejects.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

// `from` may equal the text's size, which gives 0; IsFloatShape relies on that for a point at the
// very end.
std::size_t Number::CountDigits(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - from;
}

// Walks once over whole digits, point, fraction and exponent. One side of the point must have
// digits, so "5." and ".5" pass and "." fails; "1e" fails for want of exponent digits, and
// leftover characters fail the last comparison.
bool Number::IsFloatShape(std::string_view text) {
    const std::size_t whole = CountDigits(text, 0);
    std::size_t at = whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = CountDigits(text, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponent = CountDigits(text, at);
        if (exponent == 0) {
            return false;
        }
        at += exponent;
    }
    return at == text.size();
}

bool Number::IsLargeMagnitude(std::string_view text) {
    // Decimal exponent of the first significant digit: digits before the point, minus the zeros after it,
    // plus the written exponent. Out-of-range values sit far from 0 on either side.
    const std::size_t mark = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, mark);
    long long exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view written = text.substr(mark + 1);
        bool negative = false;
        written = TakeSign(written, negative);
        // Leading zeros go first so that the cut to nine digits keeps significant ones, and nine
        // digits always fit the exponent's type. For an all-zero exponent the search gives npos,
        // min removes the whole text, and from_chars leaves the exponent at 0.
        written.remove_prefix(std::min(written.find_first_not_of('0'), written.size()));
        const std::string_view capped = written.substr(0, 9);
        std::from_chars(capped.data(), capped.data() + capped.size(), exponent);
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // Without a non-zero digit the value is zero, whatever its exponent.
    if (first == std::string_view::npos) {
        return false;
    }
    // "123.4" has its point at 3 and first digit at 0, giving 3; "0.0012" has them at 1 and 4,
    // giving -2. So "0.0012e400" sums to 398 and is too large, while "123e-400" sums to -397 and
    // is too small.
    const long long position =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    return position + exponent > 0;
}

// Compares exactly, case included, and needs the sign still in place, which is why ParseFloating
// passes the trimmed text and not the body.
template <std::floating_point T>
std::optional<T> Number::ParseSymbol(std::string_view text) {
    if (text == "NaN" || text == "+NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (text == "Infinity" || text == "+Infinity") {
        return std::numeric_limits<T>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<T>::infinity();
    }
    return std::nullopt;
}

template <std::floating_point T>
std::optional<T> Number::ParseFloating(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is taken off here and applied at the end;
    // negating also makes "-0" a negative zero.
    const std::string_view body = TakeSign(trimmed, negative);
    if (!IsFloatShape(body)) {
        return ParseSymbol<T>(trimmed);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars reports overflow and underflow with the same error, so the text has to tell them
    // apart: "1e999" gives nullopt and "1e-999" gives 0.
    if (error == std::errc::result_out_of_range) {
        if (IsLargeMagnitude(body)) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<float> Number::ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

std::optional<double> Number::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

// The first digit stands for 10^exponent, and `digits` must not be empty. With precision 7, "125"
// gives 12.5 for exponent 1, 12500 for 4, 0.00125 for -3 and 1.25E+20 for 20.
std::string Number::Layout(bool negative, std::string_view digits, int exponent, int precision) {
    std::string text = negative ? "-" : "";
    if (exponent >= precision || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits.substr(1));
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits: 5 becomes "05", 120 stays as it is.
        text += magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits);
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        text.append(digits.substr(0, std::min(whole, digits.size())));
        if (digits.size() > whole) {
            text += '.';
            text.append(digits.substr(whole));
        } else {
            text.append(whole - digits.size(), '0');
        }
    }
    return text;
}

// Works on the absolute value, leaving the sign to Layout. to_chars counts only digits after the
// point, hence `significant - 1`. 250.0f at 7 digits prints as "2.500000e+02", which splits into
// "25" and exponent 2; the unsplit text is returned so that Format can read it back.
template <std::floating_point T>
std::string Number::Scientific(T value, int significant, std::string& digits, int& exponent) {
    char buffer[64];
    const auto written = significant > 0 ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                         std::chars_format::scientific, significant - 1)
                                         : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                                         std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const std::size_t mark = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < mark; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    // One digit must remain, since Layout reads the first.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    exponent = std::atoi(text.c_str() + mark + 1);
    return text;
}

template <std::floating_point T>
std::string Number::NonFinite(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

template <std::floating_point T>
std::string Number::Format(T value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss.
    const bool negative = std::signbit(value);
    if (value == T{0}) {
        return negative ? "-0" : "0";
    }
    std::string digits;
    int exponent = 0;
    if constexpr (std::is_same_v<T, float>) {
        // Seven digits when they read back to the same float, else nine, which always do.
        const std::string seven = Scientific(value, 7, digits, exponent);
        float back = 0.0f;
        std::from_chars(seven.data(), seven.data() + seven.size(), back);
        // The text holds no sign, so the absolute value is compared. 16777216 at seven digits
        // reads back as 16777220, so it takes the nine-digit path and prints in full.
        if (back == std::fabs(value)) {
            return Layout(negative, digits, exponent, 7);
        }
        Scientific(value, 9, digits, exponent);
        return Layout(negative, digits, exponent, 9);
    } else {
        Scientific(value, 0, digits, exponent);
        // Here 15 only sets where the exponent form starts; it does not cut digits, and the
        // shortest round trip may need up to 17.
        return Layout(negative, digits, exponent, 15);
    }
}

std::string Number::ToString(float value) {
    return Format(value);
}

std::string Number::ToString(double value) {
    return Format(value);
}

// 250 becomes "250.0", while "1E+20" stays, its exponent already marking it as floating-point.
std::string Number::WithPointZero(std::string text) {
    if (text.find_first_of(".E") == std::string::npos) {
        text += ".0";
    }
    return text;
}

// Non-finite values skip the suffix, or they would come out as "NaN.0" or "Infinity.0".
template <std::floating_point T>
std::string Number::JsonText(T value) {
    return std::isfinite(value) ? WithPointZero(Format(value)) : Format(value);
}

std::string Number::ToJsonText(float value) {
    return JsonText(value);
}

std::string Number::ToJsonText(double value) {
    return JsonText(value);
}

}  // namespace platform
