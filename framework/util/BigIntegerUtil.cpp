/*
 * Formatting works on the decimal text, whose length alone gives the unit; parsing gathers the
 * digits and scales them back up by powers of ten. Both count unit steps from A = 1. Dropped
 * digits do not return: 1234 becomes "1.23A", which parses as 1230. A minus sign is written but
 * not read back.
 */
#include "framework/util/BigIntegerUtil.h"

#include <optional>

#include "platform/core/log/Log.h"

namespace Orrivane::Util {

namespace {

bool IsUnitLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string BigIntegerUtil::ToUnitString(const platform::BigInteger& self) {
    if (self.Sign() < 0) {
        return "-" + ToUnitString(-self);
    }
    const std::string digits = self.ToString();
    const std::size_t length = digits.size();
    if (length < 4) {
        return digits;
    }
    // 45 600 000 has 8 digits: the step is 7 / 3 = 2, so B, and 7 % 3 + 1 = 2 digits lead, giving
    // "45", then ".6".
    const long long step = static_cast<long long>((length - 1) / 3);
    const std::size_t leading = (length - 1) % 3 + 1;
    std::string text = digits.substr(0, leading);
    if (leading < 3) {
        text += "." + digits.substr(leading, 3 - leading);
    }
    return text + UnitLetters(step);
}

std::string BigIntegerUtil::UnitLetters(long long step) {
    std::string letters;
    while (step > 0) {
        // No letter stands for zero, hence step - 1: 28 gives B, then 27 / 26 = 1 puts A in front,
        // "AB".
        letters.insert(letters.begin(), static_cast<char>('A' + (step - 1) % 26));
        step = (step - 1) / 26;
    }
    return letters;
}

long long BigIntegerUtil::UnitStep(std::string_view unit) {
    long long step = 0;
    for (const char c : unit) {
        if (!IsUnitLetter(c)) {
            return 0;
        }
        step = step * 26 + (c - 'A' + 1);
        // Testing after each letter keeps a long unit from overflowing the sum. "ALL" is exactly
        // 1000 and passes; "ALM" is 1001 and does not.
        if (step > kMaxUnitStep) {
            return 0;
        }
    }
    return step;
}

platform::BigInteger BigIntegerUtil::ParseFromUnitString(std::string_view str) {
    if (str.empty()) {
        return 0;
    }
    std::string digits;
    int afterPoint = 0;
    bool pointSeen = false;
    std::string_view unit;
    for (std::size_t i = 0; i < str.size() && unit.empty(); ++i) {
        const char c = str[i];
        // A letter in first place falls through to the refusal, since a unit needs something
        // before it. Otherwise the whole rest becomes the unit, which ends the loop; UnitStep
        // checks its letters.
        if (IsUnitLetter(c) && i > 0) {
            unit = str.substr(i);
        } else if (c == '.') {
            pointSeen = true;
        } else if (IsDigit(c) && digits.size() < 3) {
            digits += c;
            afterPoint += pointSeen ? 1 : 0;
        } else {
            return NotUnitString(str);
        }
    }
    const std::optional<platform::BigInteger> value = platform::BigInteger::Parse(digits);
    if (unit.empty()) {
        return value ? *value : FailedToParse(str);
    }
    const long long step = UnitStep(unit);
    if (step == 0) {
        return NotUnitString(str);
    }
    if (!value) {
        return FailedToParse(str);
    }
    // The digits move to their place in the first thousand, then up one thousand per further step.
    const platform::BigInteger place =
        platform::BigInteger::Pow(10, static_cast<unsigned long>(3 - afterPoint));
    // "45.6B" gives 456 * 10^(3 - 1) * 1000^(2 - 1) = 45 600 000.
    return *value * place * platform::BigInteger::Pow(1000, static_cast<unsigned long>(step - 1));
}

platform::BigInteger BigIntegerUtil::NotUnitString(std::string_view str) {
    platform::Log::Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: " + std::string(str));
    return 0;
}

platform::BigInteger BigIntegerUtil::FailedToParse(std::string_view str) {
    platform::Log::Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: " + std::string(str));
    return 0;
}

}  // namespace Orrivane::Util
