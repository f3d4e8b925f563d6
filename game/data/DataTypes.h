#pragma once

// Registers the component types of the game-data subsystem under their file names, once at start-up
// before any scene loads; registering again is harmless.
class DataTypes {
public:
    // Registers the pool, the sprite set, the sound player and the sound settings, the small scene
    // components and the start-up pieces, and installs the game's start-up hook on the app object.
    static void Register();
};
