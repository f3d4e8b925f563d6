/*
 * Builds class-tagged lines and passes them to the platform log at three levels, all behind one
 * switch. Printers for single functions are made on demand, cached by name and given a pointer
 * back to this object.
 */
#include "framework/app/LogClassPrinter.h"

#include <utility>

#include "platform/core/log/Log.h"

namespace Orrivane::Util {

LogClassPrinter::LogClassPrinter(std::string className, std::string colorHex)
    : ClassName(std::move(className)), ColorHex(std::move(colorHex)) {
    if (!ColorHex.starts_with('#')) {
        ColorHex.insert(ColorHex.begin(), '#');
    }
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view text) const {
    if (Enable) {
        platform::Log::Info(Line(funcName, text));
    }
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view text) const {
    if (Enable) {
        platform::Log::Warning(Line(funcName, text));
    }
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view text) const {
    if (Enable) {
        platform::Log::Error(Line(funcName, text));
    }
}

FuncLogPrinter& LogClassPrinter::GetFuncPrinter(const std::string& funcName) {
    // A first request inserts a null pointer under the name, which the check below fills. Callers
    // may keep the returned reference, since later insertions do not move the printer.
    std::unique_ptr<FuncLogPrinter>& printer = funcPrinters_[funcName];
    if (!printer) {
        printer = std::make_unique<FuncLogPrinter>(this, funcName);
    }
    return *printer;
}

std::string LogClassPrinter::Line(std::string_view funcName, std::string_view text) const {
    std::string line = "[Orrivane." + ClassName + ".";
    line += funcName;
    line += "] ";
    line += text;
    return line;
}

}  // namespace Orrivane::Util
