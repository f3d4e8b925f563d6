#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nav/NavMeshBuildSettings.h"

namespace platform {

class NavMeshData;
class NavMeshGeometry;

// Where a scene's navigation mesh comes from without voxelising it again: the tiles already made in this
// process, then the bake shipped beside the scene file ("Scenes/<name>.navmesh"), and only then a build.
// Each tile is keyed by the digest of what the build reads (the walkable triangles, their areas and the
// build settings), so a bake whose scene changed is stale and is built past, never used.
class NavMeshCache {
public:
    // Raise when the build itself changes in a way the key cannot see, so that older bakes go stale.
    static constexpr int kRecipe = 1;

    // The mesh for `geometry`, from the process's tiles, the scene's bake, or a build; nullptr as a build
    // gives it.
    static std::unique_ptr<NavMeshData> MeshFor(std::string_view sceneName, const NavMeshGeometry& geometry,
                                                const NavMeshBuildSettings& settings);
    // The digest of the inputs of a build, as hexadecimal digits.
    static std::string Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
    // The bake file of a scene under the assets folder.
    static std::filesystem::path BakePath(std::string_view sceneName);
    // The tile of a bake made for `key`; empty when there is none, it is damaged (logged) or stale.
    static std::vector<unsigned char> ReadBake(const std::filesystem::path& path, const std::string& key);
    // Writes a bake of `tile` for `key` (atomically); false when the file couldn't be written.
    static bool WriteBake(const std::filesystem::path& path, const std::string& key,
                          std::span<const unsigned char> tile);
    // Forgets the process's tiles (tests that count builds).
    static void Clear();
    // Builds made in this process, that no tile or bake served.
    static int buildCount();
};

}  // namespace platform
