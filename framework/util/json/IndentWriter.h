#pragma once

#include <string>
#include <string_view>

namespace Orrivane::PackageManager {

// Writes lines indented by four spaces per level.
class IndentWriter {
public:
    // The lines written so far.
    std::string _result;
    // The present level; never below 0.
    int _indentLevel = 0;

    // One level deeper.
    void Indent() { ++_indentLevel; }
    // One level shallower; nothing at level 0.
    void UnIndent();
    // Appends the indentation, `line` and a line break.
    void WriteLine(std::string_view line);
    // Every line written.
    const std::string& ToString() const { return _result; }
};

}  // namespace Orrivane::PackageManager
