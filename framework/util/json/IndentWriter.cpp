/*
 * Appends indented lines to one string; the level stops at 0 because WriteLine casts it to an
 * unsigned count.
 */
#include "framework/util/json/IndentWriter.h"

namespace Orrivane::PackageManager {

void IndentWriter::UnIndent() {
    if (_indentLevel > 0) {
        --_indentLevel;
    }
}

void IndentWriter::WriteLine(std::string_view line) {
    _result.append(static_cast<std::size_t>(_indentLevel) * 4, ' ');
    _result += line;
    _result += '\n';
}

}  // namespace Orrivane::PackageManager
