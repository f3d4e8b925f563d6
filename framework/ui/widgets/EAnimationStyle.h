#pragma once

namespace Orrivane::UIv2 {

// How a click animation moves its control.
enum class EAnimationStyle { Bounce = 0 };

}  // namespace Orrivane::UIv2
