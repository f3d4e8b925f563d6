/*
 * Keeps the registered surfaces and agents, remakes the mesh when a scene loads and drives the
 * agents each frame. Rebuild gathers the surfaces' triangles, gets a mesh from NavMeshCache and
 * puts the agents on it; Step then computes a limited number of pending paths and advances the
 * agents. Adding or removing a surface changes nothing until the next Rebuild.
 */
#include "platform/nav/NavMeshSystem.h"

#include <algorithm>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/Scene.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshWalkable.h"

namespace platform {

namespace {

template <typename T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    // Entries whose object is already destroyed are swept out along with the one asked for.
    std::erase_if(list, [&item](const Ref<T>& entry) { return entry.IsDestroyed() || entry == &item; });
}

}  // namespace

NavMeshSystem::NavMeshSystem(Engine& engine) {
    engine.AddStep(EnginePhase::Navigation, [this] { Step(Time::deltaTime()); });
    sceneLoaded_ = SceneManager::AddSceneLoaded([this](Scene& scene) { Rebuild(scene); });
}

NavMeshSystem::~NavMeshSystem() {
    // The listener captured `this`, so a later scene load would call into a destroyed system if it
    // stayed registered.
    SceneManager::RemoveSceneListener(sceneLoaded_);
}

NavMeshSystem& NavMeshSystem::Current() {
    return Engine::Current().system<NavMeshSystem>();
}

const NavMeshData* NavMeshSystem::mesh() const {
    // The old mesh stays in memory after a scene switch but is hidden until Rebuild runs for the
    // active scene.
    return builtForActiveScene() ? mesh_.get() : nullptr;
}

bool NavMeshSystem::builtForActiveScene() const {
    return builtFor_ != nullptr && builtFor_ == &SceneManager::GetActiveScene();
}

void NavMeshSystem::AddWalkable(NavMeshWalkable& walkable) {
    walkables_.emplace_back(&walkable);
}

void NavMeshSystem::RemoveWalkable(NavMeshWalkable& walkable) {
    Remove(walkables_, walkable);
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
    agents_.emplace_back(&agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
    Remove(agents_, agent);
}

NavMeshGeometry NavMeshSystem::Walkables() const {
    NavMeshGeometry geometry;
    for (const Ref<NavMeshWalkable>& walkable : walkables_) {
        if (walkable) {
            walkable->AddTo(geometry);
        }
    }
    return geometry;
}

void NavMeshSystem::Rebuild(const Scene& scene) {
    const NavMeshGeometry geometry = Walkables();
    // With no surfaces the cache isn't asked at all, so a scene without navigation logs nothing.
    mesh_ = geometry.empty() ? nullptr : NavMeshCache::MeshFor(scene.name(), geometry, settings_);
    // Set even when the mesh is null, which is how builtForActiveScene tells an empty result from
    // a build still to come.
    builtFor_ = &scene;
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent) {
            // The previous mesh is already gone here, so agents have to take the new pointer, null
            // included.
            agent->StandOn(mesh_.get());
        }
    }
}

void NavMeshSystem::Step(float deltaTime) {
    // Has to come first: the loops below and in ComputeOldestPaths use the agents without checking
    // them.
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& agent) { return !agent; });
    const NavMeshData* current = mesh();
    if (current == nullptr) {
        return;
    }
    // Paths come before moves, so that an agent served now can follow its new path in the same
    // frame.
    ComputeOldestPaths(*current);
    for (const Ref<NavMeshAgent>& agent : agents_) {
        agent->Advance(*current, deltaTime);
    }
}

void NavMeshSystem::ComputeOldestPaths(const NavMeshData& mesh) {
    // Refilled from the live agents each frame, so no raw pointer is used after its agent has
    // gone.
    pending_.clear();
    for (const Ref<NavMeshAgent>& agent : agents_) {
        if (agent->pathPending()) {
            pending_.push_back(agent.Get());
        }
    }
    // With 40 agents pending, 32 are served and 8 wait. The signed size matches the iterator's
    // difference type.
    const auto served = pending_.begin() + std::min<std::ptrdiff_t>(std::ssize(pending_), kPathsPerFrame);
    // Only the served part needs sorting; the order of the rest doesn't matter, as the list is
    // made afresh next frame.
    std::partial_sort(
        pending_.begin(), served, pending_.end(),
        [](const NavMeshAgent* a, const NavMeshAgent* b) { return a->requestedAt() < b->requestedAt(); });
    for (auto agent = pending_.begin(); agent != served; ++agent) {
        (*agent)->ComputePath(mesh);
    }
}

}  // namespace platform
