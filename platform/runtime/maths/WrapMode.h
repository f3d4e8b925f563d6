#pragma once

namespace platform {

// What a curve answers before its first key or after its last: the end value (Default, Once, Clamp and
// ClampForever alike), the curve repeated (Loop), or the curve back and forth (PingPong).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8, Clamp = 1 };

}  // namespace platform
