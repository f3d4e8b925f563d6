#pragma once

#include <span>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Ray.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class Collider;

// The physics entry points the game calls: ray and overlap queries and the layer collision matrix, all
// on the running engine's PhysicsScene, which steps on each fixed step by itself. Queries see the colliders
// that are enabled on active objects, where their transforms stand at the call; they answer in a fixed order
// (overlaps in the colliders' creation order, ray hits nearest first). A bad argument (a zero direction, a
// negative size) is reported and finds nothing.
class Physics {
public:
    // Every layer.
    static constexpr int kAllLayers = ~0;
    // The layer "Ignore Raycast" alone.
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast": the rays' default.
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;

    // One physics step now: trigger contacts and their events.
    static void Simulate();

    // The nearest hit of the ray from `origin` along `direction` within `maxDistance`.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit of the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit into `results`; answers how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders that meet the ball.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first colliders that meet the ball, as many as fit into `results`; answers how many were written.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders that meet the box of half-size `halfExtents` turned by `orientation`.
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first colliders that meet the box, as many as fit into `results`; answers how many were written.
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                  Quaternion orientation = Quaternion::identity(), int layerMask = kAllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Makes two layers pass through each other: no trigger contacts between them (or again, with false).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // Whether two layers pass through each other.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Whether queries answer trigger volumes unless they say otherwise (true by default).
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool hit);
};

}  // namespace platform
