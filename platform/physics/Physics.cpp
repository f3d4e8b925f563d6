/*
 * Checks the arguments of the ray and overlap queries, builds the shape an overlap needs and hands
 * the work to the current PhysicsScene, which also keeps the layer matrix and the trigger setting.
 * The single-hit and buffer forms are cut from the front of the full list, so the order of that
 * list decides what they return. A rejected argument is logged and finds nothing, without the
 * scene being asked.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <string>

#include "platform/core/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace platform {

namespace {

// True for a usable length (infinity is one: an unbounded ray); otherwise the query is reported and finds
// nothing.
bool IsLength(float value, const char* query, const char* what) {
    // NaN fails this comparison too, so it is reported just like a negative length; 0 passes.
    if (value >= 0.0f) {
        return true;
    }
    Log::Error(std::string(query) + ": the " + what + " must be 0 or more, not " + std::to_string(value));
    return false;
}

bool IsDirection(const Ray& ray) {
    if (ray.direction != Vector3::zero()) {
        return true;
    }
    Log::Error("Raycast: the direction is zero; nothing is hit");
    return false;
}

bool IsBox(Vector3 halfExtents, const char* query) {
    // The checks stop at the first bad component, so one call logs at most one message.
    return IsLength(halfExtents.x, query, "half extents") && IsLength(halfExtents.y, query, "half extents") &&
           IsLength(halfExtents.z, query, "half extents");
}

// Copies the leading answers into the caller's buffer; the slots after them stay as they were.
template <typename Answer, typename Slot>
int CopyInto(const std::vector<Answer>& answers, std::span<Slot> results) {
    // Five answers and three slots give 3; no answers or an empty buffer give 0. The returned
    // count is what tells the caller which slots are new.
    const std::size_t count = std::min(answers.size(), results.size());
    std::copy_n(answers.begin(), count, results.begin());
    return static_cast<int>(count);
}

}  // namespace

void Physics::Simulate() {
    PhysicsScene::Current().Step();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        return false;
    }
    // The list comes nearest first, so its front is the answer; on a miss the caller's hit stays
    // as it was.
    hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // A zero direction is logged first, and the distance is then not checked, so a call with both
    // wrong reports only the direction.
    if (!IsDirection(ray) || !IsLength(maxDistance, "Raycast", "maximum distance")) {
        return {};
    }
    return PhysicsScene::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    // A short buffer limits the copy and not the search: the whole list is gathered first, then
    // its nearest hits are written.
    return CopyInto(RaycastAll(ray, maxDistance, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!IsLength(radius, "OverlapSphere", "radius")) {
        return {};
    }
    // Radius 0 is allowed and makes the query a test of a single point.
    return PhysicsScene::Current().Overlap(ColliderShape::Sphere(position, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(OverlapSphere(position, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
    if (!IsBox(halfExtents, "OverlapBox")) {
        return {};
    }
    // A zero rotation (the default value of a quaternion) would fold the box to a point; take it as none.
    const ColliderShape box = ColliderShape::Box(center, halfExtents, Quaternion::Normalize(orientation));
    return PhysicsScene::Current().Overlap(box, layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(OverlapBox(center, halfExtents, orientation, layerMask, triggers), results);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The matrix lives in the scene and nothing is kept here, so the change goes to whichever
    // scene is current at the call.
    PhysicsScene::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsScene::Current().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    return PhysicsScene::Current().queriesHitTriggers();
}

void Physics::set_queriesHitTriggers(bool hit) {
    PhysicsScene::Current().set_queriesHitTriggers(hit);
}

}  // namespace platform
