#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/physics/BroadPhase.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Behaviour;
class Collider;
class Engine;
class Rigidbody;

// The colliders that take part now, their trigger contacts, the layer collision matrix and the queries.
// One step finds the touching pairs and sends the trigger events; queries look at the colliders where
// they stand at the moment of the call. Answers come in a fixed order: overlaps and events by the
// colliders' creation order, ray hits by distance. The engine makes one the first time it is asked for
// (a collider enabled, a query, a layer name looked up); it reads the layer settings of the assets then.
class PhysicsScene {
private:
    // A collider as one step sees it.
    struct Entry {
        Collider* collider;
        // The collider's cached world volume.
        const ColliderShape* shape;
        bool trigger;
        int layer;
        int id;
        Rigidbody* body;
    };
    // A trigger pair that touched at the last step, by their ids (lower first).
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        int step;
    };
    enum class EventKind { Exit, Enter, Stay };
    struct Event {
        EventKind kind;
        std::uint64_t key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    std::vector<Ref<Collider>> colliders_;
    std::unordered_map<std::uint64_t, Contact> contacts_;
    // Bit b of ignored_[a]: layers a and b pass through each other.
    std::array<std::uint32_t, LayerMask::kLayerCount> ignored_{};
    bool queriesHitTriggers_ = true;
    int step_ = 0;
    // The colliders as the last step or query saw them, and the grid of their boxes (kept for the queries
    // until a collider moves, joins or leaves).
    BroadPhase broadPhase_;
    std::vector<Entry> entries_;
    std::vector<Bounds> boxes_;
    bool colliderSetChanged_ = true;
    // Per-step scratch, kept to save allocations.
    std::vector<std::pair<int, int>> pairs_;
    std::vector<Event> events_;
    std::vector<int> found_;
    // The behaviours each event calls, one list per depth of events sent from inside handlers, kept to
    // save allocations (a deque keeps the outer lists in place while inner ones are added).
    std::deque<std::vector<Ref<Behaviour>>> listeners_;
    std::size_t notifyDepth_ = 0;

public:
    // A scene that steps on each of `engine`'s fixed steps, with the layer settings of the assets; the
    // engine makes it (Engine::system).
    explicit PhysicsScene(Engine& engine);
    // The scene of the running engine, made on first use; colliders join it when enabled.
    static PhysicsScene& Current();

    // A collider became enabled and active.
    void Add(Collider& collider);
    // A collider stopped being enabled and active, or is going: its contacts end without events.
    void Remove(Collider& collider);
    // How many colliders take part now.
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    // How many trigger contacts the last step left open.
    int contactCount() const { return static_cast<int>(contacts_.size()); }

    // One physics step: exits of contacts that ended, then enters of new ones and stays of lasting
    // ones, each pair in the colliders' creation order.
    void Step();

    // Makes two layers pass through each other (or meet again).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Every layer meets every other again.
    void ResetLayerCollisions() { ignored_.fill(0); }
    // Whether queries that use the global setting answer triggers.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void set_queriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Every hit of the ray within `maxDistance` on the layers of `layerMask`, nearest first (equal
    // distances in creation order).
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    // Every collider on the layers of `layerMask` whose volume meets `query`, in creation order.
    std::vector<Collider*> Overlap(const ColliderShape& query, int layerMask,
                                   QueryTriggerInteraction triggers);

private:
    // Whether a pair can have trigger contacts: a trigger on one side, a rigid body on one side (not the
    // same body on both) and layers that meet.
    bool Reacts(const Entry& a, const Entry& b) const;
    // Whether a query with this mask and trigger rule may answer the collider.
    bool Answers(const Collider& collider, std::uint32_t layerMask, QueryTriggerInteraction triggers) const;
    // Brings every collider's cached volume up to date and lists them; true when any moved, joined or
    // left since the last snapshot.
    bool Snapshot();
    // A snapshot, with the grid filed again when anything changed: what a query looks through.
    void PrepareQuery();
    void Touch(const Entry& a, const Entry& b);
    void CollectExits();
    void Deliver(const Event& event);
    // Calls the hook of `kind` on every behaviour of the collider's object and of its body's object.
    void Notify(Collider& self, Collider& other, EventKind kind);
    void NotifyObject(GameObject& object, Collider& other, EventKind kind);
    static std::uint64_t KeyOf(int id1, int id2);
};

}  // namespace platform
