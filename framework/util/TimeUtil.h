#pragma once

#include <string>
#include <string_view>

#include "framework/app/LogClassPrinter.h"
#include "platform/runtime/time/DateTime.h"
#include "platform/runtime/time/TimeSpan.h"

namespace Orrivane::Util {

// Date parsing with a logged failure, and the countdown texts of timed offers.
class TimeUtil {
    // The class-tagged logger of this class.
    static inline LogClassPrinter printer{"TimeUtil", "#FF0000"};

public:
    // The date `dateTimeText` denotes in exactly `dateFormat`; the minimum date, after an error line,
    // when it does not.
    static platform::DateTime ParseDateTime(std::string_view dateTimeText,
                                            std::string_view dateFormat = "yyyy/MM/dd/HH/mm");
    // "2d 5h" from a day on, "3h 7m" from an hour on, else the minutes-and-seconds form.
    static std::string GetRemainTimeText(platform::TimeSpan inTimeSpan);
    // "mm:ss" of the whole minutes (not limited to 59) and seconds; the ended text at 0 or below.
    static std::string GetRemainTimeText_mmss(platform::TimeSpan inTimeSpan);
    // The localized "ENDED" text, or "Ended" when the locale table has no entry.
    static std::string GetEndedText();
};

}  // namespace Orrivane::Util
