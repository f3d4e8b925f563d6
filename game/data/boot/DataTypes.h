#pragma once

// Registers the component types of the game-data subsystem under their file names, once at start-up
// before any scene loads; registering again is harmless.
class DataTypes {
public:
    // Registers the game-data component types; the game's hooks on the framework are FrameworkHooks'.
    static void Register();
};
