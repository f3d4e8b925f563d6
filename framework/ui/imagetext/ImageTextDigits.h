#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/imagetext/CharacterType.h"

namespace Orrivane::UI {

// The characters of a number as a sprite-digit printer lays them out, left to right, without the sign.
class ImageTextDigits {
public:
    // The digits of |value| (0 gives one 0), with a comma between thousands when `needComma`.
    static std::vector<CharacterType> Of(std::int64_t value, bool needComma);
    // |value| rounded to hundredths: the integer part as above, a period and two fraction digits (3.05 gives
    // 3.05, 2.999 gives 3.00, 3.5 gives 3.50).
    static std::vector<CharacterType> Of(float value, bool needComma);
};

}  // namespace Orrivane::UI
