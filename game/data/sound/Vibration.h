#pragma once

#include <optional>

// Light haptic taps, unless the player switched haptics off in the settings.
class Vibration {
public:
    // Seconds between taps while the avatar stands on a repair pad.
    static constexpr float vibrationInterval = 0.48f;
    // Seconds between taps while the avatar stands on a pay pad.
    static constexpr float trigger_vibrationInterval = 0.075f;

private:
    // Read from the preference "HapticOff" on first use (1 means off).
    static inline std::optional<bool> isHapticOff;

public:
    // One light tap unless haptics are off.
    static void Vibrate();
    // Whether haptics are off.
    static bool IsHapticOff();
    // Switches haptics off or on; a change is written to the preference, an unchanged value writes nothing.
    static void set_IsHapticOff(bool off);
};
