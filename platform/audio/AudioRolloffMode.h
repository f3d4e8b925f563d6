#pragma once

namespace platform {

// How a placed source fades with distance from the listener.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

}  // namespace platform
