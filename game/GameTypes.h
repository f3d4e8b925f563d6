#pragma once

// Registers every component type of the game, once at start-up before any scene loads.
class GameTypes {
public:
    static void Register();
};
