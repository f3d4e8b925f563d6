#pragma once

// Where the game plugs into the publisher framework, which never includes a game header: the start-up hook
// of the app object and the first stage load of the loading screen. Installed once at start-up, before the
// scene "Loader" loads; installing again is harmless.
class FrameworkHooks {
public:
    // Installs the game's hooks on the framework's app object and loading screen.
    static void Install();
};
