#pragma once

namespace platform {

// Which tangent weights of a key take part: none (the plain Hermite segment), the incoming, the outgoing
// or both.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

}  // namespace platform
