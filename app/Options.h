#pragma once

#include <optional>
#include <string>

#include "platform/core/log/LogType.h"

namespace jubilora {

// The command line of the executable.
struct Options {
    double seconds = 30.0;
    // Whether --seconds was given: a window otherwise stays open until it is closed.
    bool secondsGiven = false;
    // Draw into a window on the real clock instead of running headless.
    bool window = false;
    // Where to write the last frame as a PNG.
    std::optional<std::string> screenshotFile;
    std::optional<std::string> dataDir;
    std::optional<std::string> inputFile;
    // The log filter asked for, which wins over the app object's release rule; none leaves that rule.
    std::optional<platform::LogType> logLevel;
    bool help = false;

    // Parses argv; answers nothing and sets `error` on a bad command line.
    static std::optional<Options> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace jubilora
