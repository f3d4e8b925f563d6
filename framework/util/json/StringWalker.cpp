/*
 * Steps the cursor, deriving IsEscaped from the character being left: after two backslashes, a
 * quote counts as unescaped.
 */
#include "framework/util/json/StringWalker.h"

namespace Orrivane::PackageManager {

bool StringWalker::MoveNext() {
    if (Index == static_cast<int>(_s.size()) - 1) {
        return false;
    }
    IsEscaped = CurrentChar == '\\' && !IsEscaped;
    ++Index;
    CurrentChar = _s[static_cast<std::size_t>(Index)];
    return true;
}

}  // namespace Orrivane::PackageManager
