#pragma once

// Registers the component types of the park subsystem under their system names, once at start-up before any
// scene loads; registering again is harmless.
class ParkTypes {
public:
    static void Register();
};
