#pragma once

#include <string>

namespace TALMERIX::DB {

// Brings a whole number read from a save back into its range, with an error naming what it was, so that
// a damaged or tampered file never puts a level or a count the game cannot have into play.
class RangeClamp {
public:
    // `value` into [least, most]; true (logged as `what`) when it had to change.
    static bool Between(int& value, int least, int most, const std::string& what);
    // `value` up to at least `least`; true (logged) when it had to change.
    static bool AtLeast(int& value, int least, const std::string& what);
};

}  // namespace TALMERIX::DB
