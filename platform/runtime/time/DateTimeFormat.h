#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/time/DateTime.h"

namespace platform {

// The custom date-time patterns of the invariant and en-US cultures, written and read exactly: one
// tokenizer serves both directions, so a pattern reads back what it writes.
class DateTimeFormat {
public:
    // `value` written in `format` (see DateTime::ToString).
    static std::string Format(const DateTime& value, std::string_view format);
    // `text` read in exactly `format` (see DateTime::ParseExact).
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

private:
    // The pattern a standard one-letter format stands for; other formats are patterns already.
    static std::string_view Pattern(std::string_view format);
    // Length of the token at the start of `pattern`: a run of one pattern letter up to its longest form, or
    // 1 for a literal character.
    static std::size_t TokenLength(std::string_view pattern);
};

}  // namespace platform
