#pragma once

namespace platform {

// The kinds of log message, from the least to the most severe; the log filter compares them in this order.
enum class LogType { Info, Warning, Error, Exception };

}  // namespace platform
