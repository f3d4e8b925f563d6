#pragma once

#include <memory>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace platform {

class Engine;
class NavMeshAgent;
class NavMeshData;
class NavMeshGeometry;
class NavMeshWalkable;
class Scene;

// The navigation of one engine: the mesh built from the walkable surfaces after each scene load, and the
// agents, which it moves once a frame in the engine's navigation phase (after the tweens, before
// LateUpdate). The engine makes it the first time it is asked for and it lives as long as that engine.
class NavMeshSystem {
private:
    NavMeshBuildSettings settings_;
    std::unique_ptr<NavMeshData> mesh_;
    // The scene the mesh was built for; the mesh is stale once another scene is active.
    const Scene* builtFor_ = nullptr;
    std::vector<Ref<NavMeshWalkable>> walkables_;
    std::vector<Ref<NavMeshAgent>> agents_;
    // The agents waiting for a path this frame, oldest request first (kept to spare an allocation a frame).
    std::vector<NavMeshAgent*> pending_;
    // The scene manager's listener that rebuilds the mesh after each load.
    int sceneLoaded_ = 0;

public:
    // Paths computed per frame at most, oldest request first; further requests stay pending to the next
    // frame, ahead of any made later, so a request waits at most one frame per kPathsPerFrame older ones.
    static constexpr int kPathsPerFrame = 32;

    // A system hooked into `engine`'s frame and scene loads; the engine makes it (Engine::system).
    explicit NavMeshSystem(Engine& engine);
    ~NavMeshSystem();

    // The system of the current engine, made on first use.
    static NavMeshSystem& Current();

    // The mesh of the active scene, or nullptr when it has none (or it is not built yet).
    const NavMeshData* mesh() const;
    // True once the active scene's mesh was built (even when it came out empty).
    bool builtForActiveScene() const;
    // A surface that the next build includes, while it stays enabled.
    void AddWalkable(NavMeshWalkable& walkable);
    // A surface that left: disabled or destroyed.
    void RemoveWalkable(NavMeshWalkable& walkable);
    // An agent that the frame step moves, while it stays enabled.
    void AddAgent(NavMeshAgent& agent);
    // An agent that left: disabled or destroyed.
    void RemoveAgent(NavMeshAgent& agent);
    // The triangles of the enabled surfaces, as the next build reads them.
    NavMeshGeometry Walkables() const;
    // The settings every build of this system uses.
    const NavMeshBuildSettings& settings() const { return settings_; }
    // Makes the mesh for `scene` from the enabled surfaces (baked, cached or built) and stands every agent
    // on it again.
    void Rebuild(const Scene& scene);
    // The frame step: the oldest pending paths (up to kPathsPerFrame), then every agent's move.
    void Step(float deltaTime);

private:
    void ComputeOldestPaths(const NavMeshData& mesh);
};

}  // namespace platform
