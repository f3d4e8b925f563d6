#pragma once

namespace platform {

// The haptic-feedback plug-in.
class Haptics {
public:
    virtual ~Haptics() = default;

    // One light haptic tap.
    virtual void LightTap() = 0;
};

}  // namespace platform
