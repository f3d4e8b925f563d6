#pragma once

// Registers the component types of the game interface under their system names, once at start-up before any
// scene loads; registering again is harmless.
class InterfaceTypes {
public:
    static void Register();
};
