#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/log/LogType.h"

namespace platform {

// The engine log. A message that passes the filter is echoed to stderr as "[Info] text" and handed to every
// message hook. Hooks always run on the main thread: a message from the main thread reaches them at once,
// a message from another thread at the next MainThread::Drain. Any thread may log.
class Log {
public:
    // A subscriber to every message that passes the filter; the stack trace is empty when there is none.
    using Hook = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    // Logs an informational message.
    static void Info(std::string_view message);
    // Logs a warning.
    static void Warning(std::string_view message);
    // Logs an error.
    static void Error(std::string_view message);
    // Logs a caught exception as "<TypeName>: <what()>", the type name demangled.
    static void Exception(const std::exception& e);
    // Logs a caught exception_ptr like the overload above; anything that is not a std::exception gets a
    // fixed text.
    static void Exception(std::exception_ptr e);

    // Drops messages less severe than `minimum` (Info by default, which lets everything through); a
    // pinned filter stays as it is.
    static void SetFilter(LogType minimum);
    // The filter the person running the program chose (the executable's --log-level): it is set now and
    // later SetFilter calls (the app object's release rule) leave it; nullopt unpins.
    static void PinFilter(std::optional<LogType> minimum);
    // The current minimum severity.
    static LogType filter();

    // Subscribes `hook` to every later message; returns the id to unsubscribe with.
    static int AddMessageHook(Hook hook);
    // Unsubscribes a hook; from then on it sees nothing, not even messages already waiting for the drain.
    static void RemoveMessageHook(int id);

    // The name of a kind of message ("Info", "Warning", ...), as the stderr echo writes it.
    static const char* TypeName(LogType type);

    // Turns the stderr echo on or off (on by default).
    static void SetConsoleOutput(bool on);
};

}  // namespace platform
