#pragma once

#include <string>

namespace Orrivane::PackageManager {

// A cursor over a text, one character at a time, that knows whether the current character follows an
// unescaped backslash.
class StringWalker {
public:
    // The text walked.
    std::string _s;
    // The current character's position; -1 before the first step.
    int Index = -1;
    // Whether the current character follows a backslash that was not itself escaped.
    bool IsEscaped = false;
    // The current character.
    char CurrentChar = '\0';

    explicit StringWalker(std::string s) : _s(std::move(s)) {}

    // Steps to the next character; false, with nothing changed, at the last one.
    bool MoveNext();
};

}  // namespace Orrivane::PackageManager
