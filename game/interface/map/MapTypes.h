#pragma once

// Registers the stage map's component types under their system names; the interface's registration
// calls it.
class MapTypes {
public:
    static void Register();
};
