#pragma once

// Registers every component type of the game and installs its hooks on the framework, once at start-up
// before any scene loads.
class GameTypes {
public:
    static void Register();
};
