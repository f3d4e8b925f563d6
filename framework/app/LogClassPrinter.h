#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/app/FuncLogPrinter.h"

namespace Orrivane::Util {

// The class-tagged logger: every line reads "[Orrivane.<class>.<function>] <text>", so that a filtered
// device log shows which class and which operation spoke. One per framework class, kept in a static of that
// class; its function printers point back at it, so it never moves.
class LogClassPrinter {
public:
    // The class tag written after "Orrivane."; may hold dots ("AdsHelper.Interstitial").
    std::string ClassName;
    // "#" and six hex digits; kept for consoles that colour by class, written into no line.
    std::string ColorHex;
    // Lines are written only while true.
    bool Enable = true;

    // A printer for `className`; a colour without its "#" gets one.
    LogClassPrinter(std::string className, std::string colorHex);
    LogClassPrinter(const LogClassPrinter&) = delete;
    LogClassPrinter& operator=(const LogClassPrinter&) = delete;

    // An info line for `funcName`.
    void Log(std::string_view funcName, std::string_view text) const;
    // A warning line for `funcName`.
    void Warning(std::string_view funcName, std::string_view text) const;
    // An error line for `funcName`.
    void Error(std::string_view funcName, std::string_view text) const;
    // The printer of `funcName`, made on the first request and the same one on every later request.
    FuncLogPrinter& GetFuncPrinter(const std::string& funcName);

private:
    // The whole line for `funcName`.
    std::string Line(std::string_view funcName, std::string_view text) const;

    std::map<std::string, std::unique_ptr<FuncLogPrinter>, std::less<>> funcPrinters_;
};

}  // namespace Orrivane::Util
