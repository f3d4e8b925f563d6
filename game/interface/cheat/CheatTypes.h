#pragma once

// Registers the developer tools' component types under their system names; the interface's
// registration calls it.
class CheatTypes {
public:
    static void Register();
};
