/*
 * Parses dates with a fallback for bad text, and turns a remaining time into a countdown whose
 * units get finer as the span shrinks, ending in a localized ended text.
 */
#include "framework/util/TimeUtil.h"

#include <cstdint>
#include <cstdio>

#include "framework/app/statics/ExtensionMethod.h"

namespace Orrivane::Util {

platform::DateTime TimeUtil::ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat) {
    if (const std::optional<platform::DateTime> parsed =
            platform::DateTime::ParseExact(dateTimeText, dateFormat)) {
        return *parsed;
    }
    printer.Error("ParseDateTime", std::string(dateTimeText) + "를 파싱할 수 없습니다.");
    return platform::DateTime::MinValue();
}

std::string TimeUtil::GetRemainTimeText(platform::TimeSpan inTimeSpan) {
    const int days = inTimeSpan.Days();
    const int hours = inTimeSpan.Hours();
    if (days > 0) {
        return std::to_string(days) + "d " + std::to_string(hours) + "h";
    }
    if (hours > 0) {
        return std::to_string(hours) + "h " + std::to_string(inTimeSpan.Minutes()) + "m";
    }
    return GetRemainTimeText_mmss(inTimeSpan);
}

std::string TimeUtil::GetRemainTimeText_mmss(platform::TimeSpan inTimeSpan) {
    if (inTimeSpan.TotalSeconds() <= 0) {
        return GetEndedText();
    }
    // Integer division drops the fraction of a second: 125.9 seconds become 125, shown as "02:05".
    // A direct call with 90 minutes shows "90:00".
    const std::int64_t seconds = inTimeSpan.Ticks() / platform::TimeSpan::TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

std::string TimeUtil::GetEndedText() {
    std::string ended = Statics::ExtensionMethod::Locale("ENDED");
    // A lookup that hands the key itself back counts as no entry, so a translation spelled exactly
    // "ENDED" is replaced by "Ended" too.
    return ended == "ENDED" ? "Ended" : ended;
}

}  // namespace Orrivane::Util
