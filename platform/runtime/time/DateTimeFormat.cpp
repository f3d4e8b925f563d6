/*
 * Writes and reads date-times by walking a pattern one token at a time. Both directions first
 * expand a standard format to its pattern, then let TokenLength cut the next token and handle it
 * by its letter. Writing appends each token's text straight away. Reading only collects raw
 * numbers in Parts, because tokens may come in any order, and Assemble checks and combines them
 * once the whole text has been consumed.
 */
#include "platform/runtime/time/DateTimeFormat.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The parts a pattern reads, before they are checked and put together.
struct Parts {
    // These defaults stand for whatever the pattern leaves out, so a pattern with only a time
    // yields that time on 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Held in ticks, 0 to 9999999, however many digits were read.
    int fraction = 0;
    // -1 before noon, 1 after, 0 when the text has no designator.
    int meridiem = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offsetMinutes = 0;
};

// The width is a minimum: a longer number is written whole, not cut.
std::string Padded(int value, std::size_t width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(width), value);
    return text;
}

std::string OffsetText(const DateTime& value) {
    // The difference between the local value and its UTC form is the offset in force at that
    // instant, not the one in force now.
    const int minutes = static_cast<int>((value - value.ToUniversalTime()).TotalMinutes());
    const int magnitude = std::abs(minutes);
    // The sign is written apart from the magnitude, so -210 minutes gives "-03:30" and -30 gives
    // "-00:30", where the zero hours could not carry a sign.
    return (minutes < 0 ? "-" : "+") + Padded(magnitude / 60, 2) + ":" + Padded(magnitude % 60, 2);
}

int Hour12(int hour) {
    // Midnight and noon both show as 12, and 13 shows as 1.
    return hour % 12 == 0 ? 12 : hour % 12;
}

// Reads `minimum` to `maximum` digits at `at` into `value`; false when there are fewer than `minimum`.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t minimum, std::size_t maximum,
                int& value) {
    std::size_t count = 0;
    value = 0;
    while (count < maximum && at + count < text.size() && text[at + count] >= '0' &&
           text[at + count] <= '9') {
        // Callers ask for at most seven digits, so the value fits an int.
        value = value * 10 + (text[at + count] - '0');
        ++count;
    }
    at += count;
    return count >= minimum;
}

bool ReadDesignator(std::string_view text, std::size_t& at, std::size_t letters, int& meridiem) {
    if (at + letters > text.size()) {
        return false;
    }
    // Clearing this bit turns an ASCII lower-case letter into upper case, so "pm" is read like
    // "PM".
    const char first = static_cast<char>(text[at] & ~0x20);
    if ((first != 'A' && first != 'P') || (letters == 2 && (text[at + 1] & ~0x20) != 'M')) {
        return false;
    }
    meridiem = first == 'A' ? -1 : 1;
    at += letters;
    return true;
}

bool ReadZone(std::string_view text, std::size_t& at, Parts& parts) {
    if (at < text.size() && text[at] == 'Z') {
        parts.kind = DateTimeKind::Utc;
        ++at;
        return true;
    }
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) {
        // A zone is optional: with none in the text the kind stays unspecified and nothing is
        // consumed.
        return true;
    }
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int hours = 0, minutes = 0;
    // The increment steps over the colon, and runs only after the colon has been checked.
    if (!ReadDigits(text, at, 2, 2, hours) || at >= text.size() || text[at] != ':' ||
        !ReadDigits(text, ++at, 2, 2, minutes) || hours > 14 || minutes > 59) {
        return false;
    }
    parts.kind = DateTimeKind::Local;
    // The sign covers the minutes too: "-03:30" becomes -210.
    parts.offsetMinutes = sign * (hours * 60 + minutes);
    return true;
}

// Reads one token of the pattern; false when the text does not match it.
bool ReadToken(std::string_view text, std::size_t& at, char letter, std::size_t letters, Parts& parts) {
    // A single letter accepts one or two digits, a double letter exactly two: "M" reads "3" or
    // "12", while "MM" needs "03".
    const std::size_t minimum = letters == 1 ? 1 : letters;
    const std::size_t maximum = letters == 1 ? 2 : letters;
    switch (letter) {
        case 'y':
            if (!ReadDigits(text, at, letters, letters, parts.year)) {
                return false;
            }
            // Two-digit years fall in 1930 to 2029, as the invariant calendar's window has it.
            if (letters <= 2) {
                // 29 becomes 2029 and 30 becomes 1930.
                parts.year += parts.year < 30 ? 2000 : 1900;
            }
            return true;
        case 'M':
            return ReadDigits(text, at, minimum, maximum, parts.month);
        case 'd':
            return ReadDigits(text, at, minimum, maximum, parts.day);
        case 'H':
        // Both hour letters fill the same field; the designator, if the text has one, is applied
        // later in Assemble.
        case 'h':
            return ReadDigits(text, at, minimum, maximum, parts.hour);
        case 'm':
            return ReadDigits(text, at, minimum, maximum, parts.minute);
        case 's':
            return ReadDigits(text, at, minimum, maximum, parts.second);
        case 'f':
            if (!ReadDigits(text, at, letters, letters, parts.fraction)) {
                return false;
            }
            // Scales the digits to ticks: "25" under "ff" becomes 2500000, a quarter of a second.
            for (std::size_t i = letters; i < 7; ++i) {
                parts.fraction *= 10;
            }
            return true;
        case 't':
            return ReadDesignator(text, at, letters, parts.meridiem);
        case 'K':
            return ReadZone(text, at, parts);
        default:
            // Any other pattern character must appear in the text exactly, case included.
            if (at < text.size() && text[at] == letter) {
                ++at;
                return true;
            }
            return false;
    }
}

std::optional<DateTime> Assemble(Parts parts) {
    if (parts.meridiem != 0) {
        // With a designator the hour must be on the 12-hour clock, even if the pattern read it
        // with H, so "13 PM" fails.
        if (parts.hour < 1 || parts.hour > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        parts.hour = parts.hour % 12 + (parts.meridiem > 0 ? 12 : 0);
    }
    // Checked here because the DateTime constructor would clamp 31 April to the 30th instead of
    // rejecting it. The month comes before the day, whose limit depends on it. Hour, minute and
    // second need no lower bound, since ReadDigits takes no sign.
    if (parts.year < 1 || parts.month < 1 || parts.month > 12 || parts.day < 1 ||
        parts.day > DateTime::DaysInMonth(parts.year, parts.month) || parts.hour > 23 || parts.minute > 59 ||
        parts.second > 59) {
        return std::nullopt;
    }
    const DateTime clock(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, 0,
                         parts.kind);
    // Added as ticks because the constructor's finest part is the millisecond, which would drop
    // the last four digits.
    const DateTime value = clock + TimeSpan(parts.fraction);
    if (parts.kind != DateTimeKind::Local) {
        return value;
    }
    // Subtracting the text's own offset gives UTC, which is then moved to the device's zone:
    // "10:00+02:00" is 08:00 UTC, or 03:00 on a device at -5 hours. The kind must change to UTC
    // first, as ToLocalTime returns a value marked local unchanged.
    const DateTime utc = (value - TimeSpan::FromMinutes(parts.offsetMinutes)).SpecifyKind(DateTimeKind::Utc);
    return utc.ToLocalTime();
}

}  // namespace

std::string_view DateTimeFormat::Pattern(std::string_view format) {
    if (format == "G") {
        return "M/d/yyyy h:mm:ss tt";
    }
    if (format == "o" || format == "O") {
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    }
    return format;
}

std::size_t DateTimeFormat::TokenLength(std::string_view pattern) {
    // The pattern must not be empty; both callers loop only while something is left.
    const char letter = pattern.front();
    std::size_t longest = 1;
    switch (letter) {
        case 'y':
            longest = 4;
            break;
        case 'f':
            longest = 7;
            break;
        case 'M':
        case 'd':
        case 'H':
        case 'h':
        case 'm':
        case 's':
        case 't':
            longest = 2;
            break;
        default:
            // K lands here as well, being a one-letter token.
            return 1;
    }
    std::size_t length = 1;
    // A run beyond the longest form is split, so "yyyyy" is a token of four and a token of one.
    while (length < longest && length < pattern.size() && pattern[length] == letter) {
        ++length;
    }
    return length;
}

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format) {
    std::string_view pattern = Pattern(format);
    std::string text;
    while (!pattern.empty()) {
        const std::size_t letters = TokenLength(pattern);
        switch (pattern.front()) {
            case 'y':
                text += Padded(letters <= 2 ? value.Year() % 100 : value.Year(), letters);
                break;
            case 'M':
                text += Padded(value.Month(), letters);
                break;
            case 'd':
                text += Padded(value.Day(), letters);
                break;
            case 'H':
                text += Padded(value.Hour(), letters);
                break;
            case 'h':
                text += Padded(Hour12(value.Hour()), letters);
                break;
            case 'm':
                text += Padded(value.Minute(), letters);
                break;
            case 's':
                text += Padded(value.Second(), letters);
                break;
            case 'f':
                // Padding to seven digits before cutting keeps leading zeros: 50000 ticks is
                // "0050000", so "fff" gives "005". The rest is cut off, not rounded.
                text += Padded(value.SubsecondTicks(), 7).substr(0, letters);
                break;
            case 't':
                text += std::string_view(value.Hour() < 12 ? "AM" : "PM").substr(0, letters);
                break;
            case 'K':
                // An unspecified kind writes nothing, which ReadZone in turn reads as unspecified.
                text += value.Kind() == DateTimeKind::Utc     ? "Z"
                        : value.Kind() == DateTimeKind::Local ? OffsetText(value)
                                                              : "";
                break;
            default:
                text += pattern.front();
        }
        pattern.remove_prefix(letters);
    }
    return text;
}

std::optional<DateTime> DateTimeFormat::Parse(std::string_view text, std::string_view format) {
    std::string_view pattern = Pattern(format);
    Parts parts;
    std::size_t at = 0;
    while (!pattern.empty()) {
        const std::size_t letters = TokenLength(pattern);
        if (!ReadToken(text, at, pattern.front(), letters, parts)) {
            return std::nullopt;
        }
        pattern.remove_prefix(letters);
    }
    // Text left over after the last token is a mismatch, such as a trailing space.
    if (at != text.size()) {
        return std::nullopt;
    }
    return Assemble(parts);
}

}  // namespace platform
