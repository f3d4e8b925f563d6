#pragma once

// Registers the component types of the game-data subsystem under their file names, once at start-up
// before any scene loads; registering again is harmless.
class DataTypes {
public:
    // Registers the game-data component types and installs the game's hooks on the framework: the
    // start-up hook of the app object and the first stage load of the loading screen.
    static void Register();
};
