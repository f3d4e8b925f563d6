#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/maths/BigInteger.h"

namespace Orrivane::Util {

// Big numbers as short texts: three significant digits and a unit of capital letters, one unit step per
// factor of 1000, the letters counting A to Z, then AA, AB and on (1234 is "1.23A", 45 600 000 "45.6B").
class BigIntegerUtil {
public:
    // The unit text of `self`: digits unchanged below 1000, else the first three digits (the rest dropped,
    // not rounded) with the point after the leading group and the unit letters. A negative value is "-"
    // and the text of its magnitude.
    static std::string ToUnitString(const platform::BigInteger& self);
    // The value of a unit text: up to three digits, an optional point, then an optional unit of A to Z
    // of at most 1000 steps. 0 for an empty text; 0 with a warning for any other text.
    static platform::BigInteger ParseFromUnitString(std::string_view str);

private:
    // Units above this many steps are refused: their values would be texts of thousands of digits.
    static constexpr long long kMaxUnitStep = 1000;

    // The letters of unit step n (none for 0): bijective base 26.
    static std::string UnitLetters(long long step);
    // The unit step a letter text encodes; 0 when it holds anything but A to Z or exceeds the limit.
    static long long UnitStep(std::string_view unit);
    // Logs that `str` is no unit text and answers 0.
    static platform::BigInteger NotUnitString(std::string_view str);
    // Logs that the digits of `str` did not read as a number and answers 0.
    static platform::BigInteger FailedToParse(std::string_view str);
};

}  // namespace Orrivane::Util
