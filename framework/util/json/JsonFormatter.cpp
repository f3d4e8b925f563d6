/*
 * Breaks a text into lines at brackets and commas found outside quotes. Format steps the walker
 * and tracks the quoted state, Unquoted decides where lines end, and WriteCurrentLine passes each
 * collected line to the indent writer. An empty text gives an empty result.
 */
#include "framework/util/json/JsonFormatter.h"

#include <string_view>

namespace Orrivane::PackageManager {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::string JsonFormatter::Format() {
    while (_walker.MoveNext()) {
        const char c = _walker.CurrentChar;
        // The flag flips before the character is stored, so an opening quote takes the quoted
        // branch and a closing one goes through Unquoted's default case.
        if (c == '"' && !_walker.IsEscaped) {
            _quoted = !_quoted;
        }
        if (_quoted) {
            _currentLine += c;
        } else {
            Unquoted(c);
        }
    }
    WriteCurrentLine();
    return _writer.ToString();
}

void JsonFormatter::Unquoted(char c) {
    switch (c) {
        case '{':
        case '[':
            WriteCurrentLine();
            _writer.WriteLine(std::string_view(&c, 1));
            _writer.Indent();
            break;
        case '}':
        case ']':
            // The pending line belongs to the inner level, so it is written before the indentation
            // drops.
            WriteCurrentLine();
            _writer.UnIndent();
            // The bracket stays in the collected line so that a comma after it joins it as "},".
            _currentLine += c;
            break;
        case ',':
            _currentLine += c;
            WriteCurrentLine();
            break;
        default:
            _currentLine += c;
            break;
    }
}

void JsonFormatter::WriteCurrentLine() {
    const std::string_view line = Trim(_currentLine);
    if (!line.empty()) {
        _writer.WriteLine(line);
    }
    _currentLine.clear();
}

}  // namespace Orrivane::PackageManager
