#include "framework/ui/imagetext/ImageTextDigits.h"

#include <algorithm>
#include <cmath>

namespace Orrivane::UI {

namespace {

CharacterType Digit(std::uint64_t digit) {
    return static_cast<CharacterType>(static_cast<int>(digit));
}

}  // namespace

std::vector<CharacterType> ImageTextDigits::Of(std::int64_t value, bool needComma) {
    // The magnitude in unsigned arithmetic, so that the most negative value has one too.
    std::uint64_t rest =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::vector<CharacterType> reversed;
    int written = 0;
    do {
        if (needComma && written > 0 && written % 3 == 0) {
            reversed.push_back(CharacterType::Comma);
        }
        reversed.push_back(Digit(rest % 10));
        rest /= 10;
        ++written;
    } while (rest > 0);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

std::vector<CharacterType> ImageTextDigits::Of(float value, bool needComma) {
    // Hundredths, rounded half to even; a fraction that rounds up carries into the integer part.
    const auto hundredths =
        static_cast<std::int64_t>(std::nearbyint(std::abs(static_cast<double>(value)) * 100.0));
    std::vector<CharacterType> characters = Of(hundredths / 100, needComma);
    characters.push_back(CharacterType::Period);
    characters.push_back(Digit(static_cast<std::uint64_t>(hundredths % 100 / 10)));
    characters.push_back(Digit(static_cast<std::uint64_t>(hundredths % 10)));
    return characters;
}

}  // namespace Orrivane::UI
