#pragma once

#include <cstdint>

namespace Orrivane::Util {

// The kinds of cheat a panel row can be.
enum class E_CheatType : std::int32_t { Button = 0, CheckBox = 1, InputField = 2, Slider = 3, Label = 4 };

}  // namespace Orrivane::Util
