/*
 * Formats the log lines of one function and passes them, with the function's name, to the class
 * printer that writes them. The step methods build their line with Tagged and send it through Log,
 * so they share its level and its null check.
 */
#include "framework/app/FuncLogPrinter.h"

#include <utility>

#include "framework/app/LogClassPrinter.h"

namespace Orrivane::Util {

FuncLogPrinter::FuncLogPrinter(LogClassPrinter* owner, std::string funcName)
    : parent(owner), FuncName(std::move(funcName)) {}

void FuncLogPrinter::Begin(std::string_view text) const {
    Log(Tagged("BEGIN", text));
}

void FuncLogPrinter::End(std::string_view text) const {
    Log(Tagged("END", text));
}

void FuncLogPrinter::Stop(std::string_view text) const {
    Log(Tagged("STOP", text));
}

void FuncLogPrinter::Proc(std::string_view text) const {
    Log(Tagged("PROC", text));
}

void FuncLogPrinter::Call(std::string_view callee, std::string_view text) const {
    Log(Tagged("CALL | " + std::string(callee), text));
}

void FuncLogPrinter::Callback(std::string_view callee, std::string_view text) const {
    Log(Tagged("CALLBACK | " + std::string(callee), text));
}

void FuncLogPrinter::Log(std::string_view text) const {
    // The parent is borrowed, not owned, so it must outlive this printer.
    if (parent != nullptr) {
        parent->Log(FuncName, text);
    }
}

void FuncLogPrinter::Warning(std::string_view text) const {
    if (parent != nullptr) {
        parent->Warning(FuncName, text);
    }
}

void FuncLogPrinter::Error(std::string_view text) const {
    if (parent != nullptr) {
        parent->Error(FuncName, text);
    }
}

// Tag "CALL | Init" with text "3" gives "CALL | Init | 3"; an empty text leaves no trailing
// separator.
std::string FuncLogPrinter::Tagged(std::string_view tag, std::string_view text) {
    std::string line(tag);
    if (!text.empty()) {
        line += " | ";
        line += text;
    }
    return line;
}

}  // namespace Orrivane::Util
