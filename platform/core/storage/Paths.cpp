#include "platform/core/storage/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/storage/Files.h"

#ifndef JUBILORA_ASSETS_DIR
#define JUBILORA_ASSETS_DIR "assets"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

struct PathsState {
    std::mutex mutex;
    std::optional<fs::path> persistent;  // empty until first use or after a reset to the default
    bool persistentCreated = false;
    std::optional<fs::path> assets;
    unsigned assetsRevision = 0;
};

PathsState& State() {
    static PathsState* const state = new PathsState;
    return *state;
}

// An environment folder counts only when it is set and absolute, as the XDG rules say.
std::optional<fs::path> EnvironmentFolder(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path folder(value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

fs::path DefaultPersistentDataPath() {
    if (auto data = EnvironmentFolder("XDG_DATA_HOME")) {
        return *data / "jubilora";
    }
    if (auto home = EnvironmentFolder("HOME")) {
        return *home / ".local" / "share" / "jubilora";
    }
    // Made absolute now, so that a later change of the working folder does not move the data.
    std::error_code error;
    const fs::path here = fs::current_path(error);
    return (error ? fs::path(".") : here) / "jubilora-data";
}

}  // namespace

fs::path Paths::persistentDataPath() {
    auto& state = State();
    fs::path folder;
    {
        std::lock_guard lock(state.mutex);
        if (!state.persistent) {
            state.persistent = DefaultPersistentDataPath();
        }
        folder = *state.persistent;
        if (state.persistentCreated) {
            return folder;
        }
        state.persistentCreated = true;
    }
    // Created outside the lock: a failure is logged, and a log hook may well ask for this folder.
    Files::CreateDirectories(folder);
    return folder;
}

void Paths::SetPersistentDataPath(fs::path path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.persistent = path.empty() ? std::nullopt : std::optional<fs::path>(std::move(path));
    state.persistentCreated = false;
}

fs::path Paths::assetsPath() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.assets ? *state.assets : fs::path(JUBILORA_ASSETS_DIR);
}

void Paths::SetAssetsPath(fs::path path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.assets = path.empty() ? std::nullopt : std::optional<fs::path>(std::move(path));
    ++state.assetsRevision;
}

unsigned Paths::assetsRevision() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.assetsRevision;
}

}  // namespace platform
