#pragma once

#include <filesystem>

namespace platform {

// The application's folders. Safe to call from any thread.
class Paths {
public:
    // Where the application keeps what it writes: $XDG_DATA_HOME/jubilora, else $HOME/.local/share/jubilora,
    // else ./jubilora-data, unless set. Created on first use after start or after a change.
    static std::filesystem::path persistentDataPath();
    // Moves the persistent-data folder (the shell's --data-dir, tests); an empty path goes back to the
    // default.
    static void SetPersistentDataPath(std::filesystem::path path);

    // The shipped assets folder: the build's JUBILORA_ASSETS_DIR unless set.
    static std::filesystem::path assetsPath();
    // Moves the assets folder; an empty path goes back to the default.
    static void SetAssetsPath(std::filesystem::path path);
    // Counts the calls of SetAssetsPath. The shipped assets do not change while the application runs, so
    // what was read from them may be kept until this count moves on.
    static unsigned assetsRevision();

    // The assets folder itself, under the engine's name for it.
    static std::filesystem::path dataPath() { return assetsPath(); }
    // assets/StreamingAssets: files read as they are shipped (the game tables).
    static std::filesystem::path streamingAssetsPath() { return assetsPath() / "StreamingAssets"; }
    // assets/Resources: what is loaded by path (templates, settings assets, static tables).
    static std::filesystem::path resourcesPath() { return assetsPath() / "Resources"; }
};

}  // namespace platform
