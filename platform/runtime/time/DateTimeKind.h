#pragma once

namespace platform {

// Whether a date-time is universal time, the device's local time, or neither (read from a text without a
// zone).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace platform
