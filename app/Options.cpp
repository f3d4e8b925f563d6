/*
 * Turns the command line into an Options value in one pass from left to right, or stops at the
 * first argument it cannot accept with an error text and no value. The helpers convert the text of
 * a level or of a number of seconds and answer nothing on a bad one, and Parse builds the message
 * around the rejected text. An option given twice keeps its last value. File and folder names are
 * stored as text and not looked up on disk.
 */
#include "Options.h"

#include <charconv>
#include <cstring>
#include <map>
#include <string>

namespace jubilora {

namespace {

// Matches the whole text and its case: "info" is found, "Info" and "" are not.
std::optional<platform::LogType> ParseLevel(const std::string& text) {
    static const std::map<std::string, platform::LogType> levels = {
        {"info", platform::LogType::Info},
        {"warning", platform::LogType::Warning},
        {"error", platform::LogType::Error},
        {"exception", platform::LogType::Exception}};
    const auto found = levels.find(text);
    return found == levels.end() ? std::nullopt : std::optional(found->second);
}

// A run is at most a week of game time: "inf", "nan" or 1e12 would be a run that never ends.
constexpr double kMaxSeconds = 7 * 24 * 3600;

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    // from_chars ignores the locale and takes no leading space or plus sign. It stops at the first
    // character that does not fit, so "30s" gives 30 with `end` on the "s", and the comparison
    // with the end of the text then rejects it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range is tested as a negated "inside" because comparisons with NaN are false: "value < 0
    // || value > max" would let NaN through.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0.0 && value <= kMaxSeconds)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this flag, so a bad argument behind it still makes the whole
            // command line fail.
            options.help = true;
            continue;
        }
        if (flag == "--window") {
            options.window = true;
            continue;
        }
        // The flags without a value have continued by now, so whatever is left must be followed by
        // one.
        if (i + 1 >= argc) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        // Steps over the value so that the loop resumes at the next flag. The value is taken as it
        // stands, even if it starts with dashes: "--input --window" names a file "--window".
        const std::string value = argv[++i];
        if (flag == "--seconds") {
            const std::optional<double> seconds = ParseSeconds(value);
            if (!seconds) {
                // The cast makes the limit read 604800 rather than 604800.000000.
                error = "--seconds takes a number of seconds from 0 to " +
                        std::to_string(static_cast<int>(kMaxSeconds)) + ", not \"" + value + "\"";
                return std::nullopt;
            }
            options.seconds = *seconds;
            options.secondsGiven = true;
        } else if (flag == "--data-dir") {
            // An empty folder name would quietly fall back to the user's real data folder.
            if (value.empty()) {
                error = "--data-dir takes a folder, not an empty text";
                return std::nullopt;
            }
            options.dataDir = value;
        } else if (flag == "--screenshot") {
            options.screenshotFile = value;
        } else if (flag == "--input") {
            options.inputFile = value;
        } else if (flag == "--log-level") {
            const std::optional<platform::LogType> level = ParseLevel(value);
            if (!level) {
                error = "--log-level takes info, warning, error or exception, not \"" + value + "\"";
                return std::nullopt;
            }
            options.logLevel = *level;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return options;
}

const char* Options::Usage() {
    return "Usage: jubilora [options]\n"
           "Runs the park game headless for a while and prints what happened.\n"
           "\n"
           "  --seconds N        game time to run (default 30; a window stays open until closed)\n"
           "  --window           show the park in a window, played with the mouse\n"
           "  --screenshot FILE  write the last frame as a PNG (in a hidden window without --window)\n"
           "  --data-dir DIR     folder for saves and preferences (default: the user's data folder)\n"
           "  --input FILE       scripted input to replay (JSON lines; see assets/README.md)\n"
           "  --log-level LEVEL  info, warning, error or exception (default: errors only in a release "
           "build)\n"
           "  --help             this text\n";
}

}  // namespace jubilora
