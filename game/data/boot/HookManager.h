#pragma once

// The game's start-up hook, which the app object runs when it wakes. The game needs nothing there.
class HookManager {
public:
    // Does nothing.
    static void Init() {}
};
