/*
 * Clamps whole numbers to inclusive bounds and logs each change; a value already in range passes
 * silently.
 */
#include "game/data/saves/RangeClamp.h"

#include <limits>

#include "platform/core/log/Log.h"

namespace TALMERIX::DB {

bool RangeClamp::Between(int& value, int least, int most, const std::string& what) {
    if (value >= least && value <= most) {
        return false;
    }
    // With bounds -1 and 2, a value of 5 becomes 2 and -4 becomes -1; least must not exceed most.
    const int bound = value < least ? least : most;
    platform::Log::Error(what + " " + std::to_string(value) + (value < least ? " is below " : " is above ") +
                         std::to_string(bound) + "; it becomes " + std::to_string(bound) + ".");
    value = bound;
    return true;
}

bool RangeClamp::AtLeast(int& value, int least, const std::string& what) {
    return Between(value, least, std::numeric_limits<int>::max(), what);
}

}  // namespace TALMERIX::DB
