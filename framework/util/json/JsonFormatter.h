#pragma once

#include <string>

#include "framework/util/json/IndentWriter.h"
#include "framework/util/json/StringWalker.h"

namespace Orrivane::PackageManager {

// Re-indents a compact JSON text: one line per value, member or bracket, four spaces per level. It reads
// characters only and never parses, so any text goes through; quoted strings are kept whole.
class JsonFormatter {
public:
    // The cursor over the input.
    StringWalker _walker;
    // The output.
    IndentWriter _writer;
    // The line being collected.
    std::string _currentLine;
    // Whether the cursor is inside a quoted string.
    bool _quoted = false;

    explicit JsonFormatter(std::string json) : _walker(std::move(json)) {}

    // The formatted text, every line ending in a line break. A formatter is used once.
    std::string Format();

private:
    // Handles one character outside quotes.
    void Unquoted(char c);
    // Writes the current line, trimmed, when anything is left of it, and empties it.
    void WriteCurrentLine();
};

}  // namespace Orrivane::PackageManager
