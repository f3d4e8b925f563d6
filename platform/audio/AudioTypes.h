#pragma once

namespace platform {

// The audio component types, for scenes and templates to name.
class AudioTypes {
public:
    // Registers "platform.AudioSource" (with the named methods Play, Stop, Pause, UnPause and
    // PlayDelayed) and "platform.AudioListener"; the application calls it once at start-up.
    static void Register();
};

}  // namespace platform
