/*
 * Reduces geometry and settings to a digest key and serves the Detour tile stored under it.
 * MeshFor looks in a process-wide map, reads the scene's bake on a miss and builds when that gives
 * nothing; the resulting bytes stay in the map for later calls. ReadBake and WriteBake share one
 * file layout, so a change to one has to be matched in the other.
 */
#include "platform/nav/NavMeshCache.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/runtime/text/Digest.h"

namespace platform {

namespace {

// A bake is the key line, the line of the tile's own digest, then the tile's bytes.
constexpr std::size_t kDigestDigits = 64;
// 130 bytes: the newlines sit at offsets 64 and 129, and the tile starts at 130.
constexpr std::size_t kHeaderSize = 2 * (kDigestDigits + 1);

struct Tiles {
    // An empty vector is a valid entry: it records that the key's build gave no tile, so the build
    // isn't tried again.
    std::unordered_map<std::string, std::vector<unsigned char>> byKey;
    int builds = 0;
};

Tiles& ProcessTiles() {
    static Tiles tiles;
    return tiles;
}

// Coordinates go into the key at a tenth of a millimetre, so that the last bit of a float, which another
// build of the same scene may round apart, does not make a bake stale.
std::int32_t Quantised(float value) {
    // 1.23456 becomes 12346. The result has to fit 32 bits, so magnitudes must stay below about
    // 214748.
    return static_cast<std::int32_t>(std::lround(static_cast<double>(value) * 10000.0));
}

void Append(std::vector<std::uint8_t>& bytes, std::int32_t value) {
    const auto raw = static_cast<std::uint32_t>(value);
    // Lowest byte first whatever the machine's own byte order, so that a key doesn't depend on it:
    // 258 gives 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(raw >> shift));
    }
}

std::string TileDigest(std::span<const unsigned char> tile) {
    return Digest::Hex(Digest::Sha256(tile));
}

std::string_view Line(std::span<const std::uint8_t> bytes, std::size_t at) {
    return {reinterpret_cast<const char*>(bytes.data()) + at, kDigestDigits};
}

std::vector<unsigned char> Damaged(const std::filesystem::path& path) {
    Log::Warning("NavMesh: the bake " + path.string() + " is damaged; the mesh is built at load");
    return {};
}

std::vector<unsigned char> Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    ++ProcessTiles().builds;
    return NavMeshBuilder::BuildTile(geometry, settings);
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshCache::MeshFor(std::string_view sceneName,
                                                   const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings) {
    // Empty geometry goes straight to the builder, which logs it and gives nullptr; it gets no
    // entry in the map and doesn't raise the build count.
    if (geometry.empty()) {
        return NavMeshBuilder::Build(geometry, settings);
    }
    const std::string key = Key(geometry, settings);
    auto& byKey = ProcessTiles().byKey;
    auto found = byKey.find(key);
    if (found == byKey.end()) {
        // The scene name only picks the file: scenes with equal inputs share one tile under the
        // same key.
        std::vector<unsigned char> tile = ReadBake(BakePath(sceneName), key);
        found = byKey.emplace(key, tile.empty() ? Build(geometry, settings) : std::move(tile)).first;
    }
    // FromBytes copies the tile, so each caller owns its mesh and the stored bytes can serve
    // again.
    return found->second.empty() ? nullptr : NavMeshData::FromBytes(found->second);
}

std::string NavMeshCache::Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve((geometry.vertices().size() + geometry.triangles().size() + geometry.areas().size() + 8) *
                  4);
    Append(bytes, kRecipe);
    // A setting that affects the build has to be listed here, or changing it would leave old bakes
    // matching.
    for (const float value : {settings.agentRadius, settings.agentHeight, settings.agentClimb,
                              settings.maxSlope, settings.cellSize, settings.cellHeight}) {
        Append(bytes, Quantised(value));
    }
    // Values go in as stored, so the same surfaces added in another order give another key.
    for (const float value : geometry.vertices()) {
        Append(bytes, Quantised(value));
    }
    for (const int index : geometry.triangles()) {
        Append(bytes, index);
    }
    for (const int area : geometry.areas()) {
        Append(bytes, area);
    }
    return Digest::Hex(Digest::Sha256(bytes));
}

std::filesystem::path NavMeshCache::BakePath(std::string_view sceneName) {
    return Paths::assetsPath() / "Scenes" / (std::string(sceneName) + ".navmesh");
}

std::vector<unsigned char> NavMeshCache::ReadBake(const std::filesystem::path& path, const std::string& key) {
    if (!Files::Exists(path)) {
        return {};
    }
    const std::optional<std::vector<std::uint8_t>> bytes = Files::ReadAllBytes(path);
    // The size test comes first so that both newline reads stay in bounds; a header with no tile
    // after it counts as damaged.
    if (!bytes || bytes->size() <= kHeaderSize || (*bytes)[kDigestDigits] != '\n' ||
        (*bytes)[kHeaderSize - 1] != '\n') {
        return Damaged(path);
    }
    if (Line(*bytes, 0) != key) {
        // Not a fault: the scene changed since the bake, and the build makes the mesh a new bake would hold.
        Log::Info("NavMesh: the bake " + path.string() + " is out of date; the mesh is built at load");
        return {};
    }
    std::vector<unsigned char> tile(bytes->begin() + kHeaderSize, bytes->end());
    // Catches tile bytes that changed or were cut short behind an intact header, before Detour
    // reads them.
    if (Line(*bytes, kDigestDigits + 1) != TileDigest(tile)) {
        return Damaged(path);
    }
    return tile;
}

bool NavMeshCache::WriteBake(const std::filesystem::path& path, const std::string& key,
                             std::span<const unsigned char> tile) {
    // `key` has to be 64 characters for the newlines to land where ReadBake looks, and an empty
    // `tile` makes a file that it rejects.
    const std::string header = key + "\n" + TileDigest(tile) + "\n";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    bytes.insert(bytes.end(), tile.begin(), tile.end());
    return Files::WriteAllBytes(path, bytes);
}

void NavMeshCache::Clear() {
    // Resets the build count along with the tiles.
    ProcessTiles() = {};
}

int NavMeshCache::buildCount() {
    return ProcessTiles().builds;
}

}  // namespace platform
