#pragma once

#include <string>
#include <string_view>

namespace Orrivane::Util {

class LogClassPrinter;

// The printer of one function of a class: the class printer writes, this one adds the function's name and
// the step tags that let a filtered device log show where a flow went ("BEGIN", "CALL | Init", "STOP").
class FuncLogPrinter {
public:
    // The class printer that writes the lines; none means the printer stays silent.
    LogClassPrinter* parent = nullptr;
    // The function tag written after the class tag.
    std::string FuncName;

    // A printer for `funcName` that writes through `owner`.
    FuncLogPrinter(LogClassPrinter* owner, std::string funcName);

    // "BEGIN", or "BEGIN | text".
    void Begin(std::string_view text = {}) const;
    // "END", or "END | text".
    void End(std::string_view text = {}) const;
    // "STOP", or "STOP | text": an early return and its reason.
    void Stop(std::string_view text = {}) const;
    // "PROC", or "PROC | text": an intermediate fact.
    void Proc(std::string_view text = {}) const;
    // "CALL | callee", or "CALL | callee | text": before calling `callee`.
    void Call(std::string_view callee, std::string_view text = {}) const;
    // "CALLBACK | callee", or "CALLBACK | callee | text": when `callee`'s completion arrives.
    void Callback(std::string_view callee, std::string_view text = {}) const;
    // The text as it is, at info level.
    void Log(std::string_view text) const;
    // The text at warning level.
    void Warning(std::string_view text) const;
    // The text at error level.
    void Error(std::string_view text) const;

private:
    // "tag", or "tag | text" when there is a text.
    static std::string Tagged(std::string_view tag, std::string_view text);
};

}  // namespace Orrivane::Util
