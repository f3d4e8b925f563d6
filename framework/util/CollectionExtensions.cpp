/*
 * Text is turned into values and lists here, with a fallback instead of an error wherever a part
 * cannot be read. Each typed list reuses the matching single-value function, with the type's
 * default as the fallback, so both forms read a text by the same rules. Apart from that,
 * WithSeededRandom lends out the shared random generator under a chosen seed and puts its state
 * back afterwards.
 */
#include "framework/util/CollectionExtensions.h"

#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Util {
namespace {

// White space of the boolean rule, NULs included.
bool IsBoolPadding(char c) {
    // The range from '\t' to '\r' takes in line feed, vertical tab and form feed as well.
    return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0';
}

// Only the ends of the view move and nothing is copied, so the result is valid no longer than the
// caller's text. A text of nothing but padding comes back empty.
std::string_view TrimBoolPadding(std::string_view text) {
    while (!text.empty() && IsBoolPadding(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBoolPadding(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only `text` is folded, so `word` must be given in lower case. The folding covers A to Z and does
// not depend on the locale; other characters must match exactly.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char lower =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (lower != word[i]) {
            return false;
        }
    }
    return true;
}

// Accepts the two words in any letter case but does no trimming. Anything else, "1" and "yes"
// included, gives no value, which lets BoolValue tell a failure from a false.
std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// The fallback's type selects the integer type to parse, so callers name no template argument, and
// a fallback of another type would change what is read.
template <typename T>
T IntegerOr(std::string_view o, T fallback) {
    return platform::Number::ParseInteger<T>(o).value_or(fallback);
}

// The element type is deduced from the signature of `parse`, which must take its fallback and
// return its result in the same type. T{} makes an unreadable part 0, or false for booleans.
template <typename T>
std::vector<T> Converted(std::string_view s, char separator, T (*parse)(std::string_view, T)) {
    return CollectionExtensions::ToList<T>(
        s, [parse](std::string_view part) { return parse(part, T{}); }, separator);
}

}  // namespace

bool CollectionExtensions::BoolValue(std::string_view o, bool fallback) {
    // The text is tried as it stands and trimmed only when that fails, so " True " still reads as
    // true while plain words skip the trimming.
    if (const std::optional<bool> value = ParseBool(o)) {
        return *value;
    }
    return ParseBool(TrimBoolPadding(o)).value_or(fallback);
}

float CollectionExtensions::FloatValue(std::string_view o, float fallback) {
    return platform::Number::ParseFloat(o).value_or(fallback);
}

double CollectionExtensions::DoubleValue(std::string_view o, double fallback) {
    return platform::Number::ParseDouble(o).value_or(fallback);
}

// The eight integer readers differ only in their types: each passes its fallback on, and IntegerOr
// deduces the width and sign from it.
std::int8_t CollectionExtensions::SbyteValue(std::string_view o, std::int8_t fallback) {
    return IntegerOr(o, fallback);
}
std::int16_t CollectionExtensions::ShortValue(std::string_view o, std::int16_t fallback) {
    return IntegerOr(o, fallback);
}
std::int32_t CollectionExtensions::IntValue(std::string_view o, std::int32_t fallback) {
    return IntegerOr(o, fallback);
}
std::int64_t CollectionExtensions::LongValue(std::string_view o, std::int64_t fallback) {
    return IntegerOr(o, fallback);
}
std::uint8_t CollectionExtensions::ByteValue(std::string_view o, std::uint8_t fallback) {
    return IntegerOr(o, fallback);
}
std::uint16_t CollectionExtensions::UshortValue(std::string_view o, std::uint16_t fallback) {
    return IntegerOr(o, fallback);
}
std::uint32_t CollectionExtensions::UintValue(std::string_view o, std::uint32_t fallback) {
    return IntegerOr(o, fallback);
}
std::uint64_t CollectionExtensions::UlongValue(std::string_view o, std::uint64_t fallback) {
    return IntegerOr(o, fallback);
}

// Each part is copied into a string of its own, so unlike the views from Split the list may
// outlive `s`.
std::vector<std::string> CollectionExtensions::ToStringList(std::string_view s, char separator) {
    std::vector<std::string> list;
    for (const std::string_view part : Split(s, separator)) {
        list.emplace_back(part);
    }
    return list;
}

// This list and those below get their element type from the function they name. std::vector<bool>
// stores packed bits, so its elements cannot be bound to a bool&.
std::vector<bool> CollectionExtensions::ToBoolList(std::string_view s, char separator) {
    return Converted(s, separator, &BoolValue);
}
std::vector<float> CollectionExtensions::ToFloatList(std::string_view s, char separator) {
    return Converted(s, separator, &FloatValue);
}
std::vector<double> CollectionExtensions::ToDoubleList(std::string_view s, char separator) {
    return Converted(s, separator, &DoubleValue);
}
std::vector<std::int8_t> CollectionExtensions::ToSbyteList(std::string_view s, char separator) {
    return Converted(s, separator, &SbyteValue);
}
std::vector<std::int16_t> CollectionExtensions::ToShortList(std::string_view s, char separator) {
    return Converted(s, separator, &ShortValue);
}
std::vector<std::int32_t> CollectionExtensions::ToIntList(std::string_view s, char separator) {
    return Converted(s, separator, &IntValue);
}
std::vector<std::int64_t> CollectionExtensions::ToLongList(std::string_view s, char separator) {
    return Converted(s, separator, &LongValue);
}
std::vector<std::uint8_t> CollectionExtensions::ToByteList(std::string_view s, char separator) {
    return Converted(s, separator, &ByteValue);
}
std::vector<std::uint16_t> CollectionExtensions::ToUshortList(std::string_view s, char separator) {
    return Converted(s, separator, &UshortValue);
}
std::vector<std::uint32_t> CollectionExtensions::ToUintList(std::string_view s, char separator) {
    return Converted(s, separator, &UintValue);
}
std::vector<std::uint64_t> CollectionExtensions::ToUlongList(std::string_view s, char separator) {
    return Converted(s, separator, &UlongValue);
}

// The result holds views, not copies, so the text behind `s` must outlive it.
std::vector<std::string_view> CollectionExtensions::Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    // A NUL separator gives an empty list, not one part holding the whole text.
    if (separator == '\0' || IsNullOrEmpty(s)) {
        return parts;
    }
    return platform::Text::Split(s, separator);
}

// Runs `shuffle` at once on the shared generator. The same seed starts it from the same state, so
// a shuffle can be repeated; without a seed the clock supplies one.
void CollectionExtensions::WithSeededRandom(std::optional<std::int32_t> seed,
                                            const std::function<void(platform::Random&)>& shuffle) {
    platform::Random& random = platform::Random::Shared();
    // The state has to be saved before InitState, which overwrites it.
    const platform::RandomState saved = random.state();
    // The low 32 bits of the clock's ticks, as the unseeded shuffles always seeded.
    random.InitState(seed.value_or(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(platform::DateTime::UtcNow().Ticks()))));
    shuffle(random);
    // Draws made after this continue the earlier sequence as if the shuffle had taken none.
    random.set_state(saved);
}

}  // namespace Orrivane::Util
