#pragma once

// Registers the component types of the park characters under their system names, once at start-up before any
// scene loads; registering again is harmless.
class CharacterTypes {
public:
    static void Register();
};
