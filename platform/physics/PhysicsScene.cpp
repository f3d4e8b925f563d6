/*
 * Turns the enabled colliders into trigger events and answers to spatial queries. A step snapshots
 * the colliders, pairs their boxes in the broad phase, tests the real shapes, records touches in
 * the contact map and then calls the handlers. Queries take a snapshot of their own into the same
 * entries, boxes and grid, so an index from the broad phase holds good just until the next
 * snapshot. The step number ties the stages together: a contact not stamped with the current one
 * has ended.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Paths.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

PhysicsScene::PhysicsScene(Engine& engine) {
    // The callback captures this scene by address, so the scene must stay in place for as long as
    // the engine runs its steps.
    engine.AddStep(EnginePhase::FixedStep, [this] { Step(); });
    // Passes itself on, because the overload without a scene would ask for Current() while this
    // scene is still being made.
    PhysicsSettings::Load(Paths::assetsPath() / "Settings" / "Layers.json", *this);
}

PhysicsScene& PhysicsScene::Current() {
    return Engine::Current().system<PhysicsScene>();
}

void PhysicsScene::Add(Collider& collider) {
    if (collider.isInScene()) {
        return;
    }
    // The collider remembers its own slot, so Remove needs no search; -1 marks it as outside the
    // scene.
    collider.sceneIndex_ = static_cast<int>(colliders_.size());
    colliders_.emplace_back(&collider);
    colliderSetChanged_ = true;
}

void PhysicsScene::Remove(Collider& collider) {
    if (!collider.isInScene()) {
        return;
    }
    const auto index = static_cast<std::size_t>(collider.sceneIndex_);
    // The last collider fills the gap, so the list keeps no order. Of five, removing slot 1 moves
    // slot 4 there and renumbers it; removing slot 4 leaves four, and index 4 is then past the
    // end, so nothing is renumbered.
    colliders_[index] = colliders_.back();
    colliders_.pop_back();
    if (Collider* moved = index < colliders_.size() ? colliders_[index].Get() : nullptr) {
        moved->sceneIndex_ = static_cast<int>(index);
    }
    collider.sceneIndex_ = -1;
    colliderSetChanged_ = true;
    const int id = collider.GetInstanceID();
    // Either half of the key may hold the id. With the contact gone, CollectExits has nothing to
    // report for it.
    std::erase_if(contacts_, [id](const auto& entry) {
        return static_cast<int>(entry.first >> 32) == id || static_cast<int>(entry.first & 0xffffffffu) == id;
    });
}

void PhysicsScene::Step() {
    // Raised before any touch is recorded, since Touch stamps contacts with this number and
    // CollectExits compares against it.
    ++step_;
    Snapshot();
    broadPhase_.FindPairs(boxes_, pairs_);
    events_.clear();
    for (const auto& [i, j] : pairs_) {
        Entry& a = entries_[static_cast<std::size_t>(i)];
        Entry& b = entries_[static_cast<std::size_t>(j)];
        // The layer, trigger and body rules come first because they are cheaper than the shape
        // test.
        if (Reacts(a, b) && a.shape->Overlaps(*b.shape)) {
            Touch(a, b);
        }
    }
    // Has to wait until every pair has been tested; a contact not yet stamped would count as
    // ended.
    CollectExits();
    // Exits go first, so that a body stepping from one volume into the next leaves before it enters.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        // False sorts before true, so exits form the first group, and enters and stays share the
        // second, by key. An exit with key 9 still precedes an enter with key 4.
        return std::make_pair(x.kind != EventKind::Exit, x.key) <
               std::make_pair(y.kind != EventKind::Exit, y.key);
    });
    // Handlers may run queries or even a step of their own; deliver from a list of our own.
    std::vector<Event> due;
    due.swap(events_);
    for (const Event& event : due) {
        Deliver(event);
    }
    due.clear();
    // Gives the emptied buffer back for the next step to reuse. Clearing it first keeps this
    // step's events from lingering in events_.
    events_.swap(due);
}

void PhysicsScene::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const std::uint32_t bit1 = LayerMask::BitOf(layer1);
    const std::uint32_t bit2 = LayerMask::BitOf(layer2);
    // A layer outside the range has no bit. This check must precede the array accesses below,
    // which use the layers as indexes.
    if (bit1 == 0 || bit2 == 0) {
        Log::Error("Layers are numbered 0 to 31; cannot change the collision of layers " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    // Both rows are written so that the matrix stays symmetric: ignoring layers 3 and 5 sets bit 5
    // of row 3 and bit 3 of row 5.
    auto set = [ignore](std::uint32_t& row, std::uint32_t bit) { row = ignore ? (row | bit) : (row & ~bit); };
    set(ignored_[static_cast<std::size_t>(layer1)], bit2);
    set(ignored_[static_cast<std::size_t>(layer2)], bit1);
}

bool PhysicsScene::GetIgnoreLayerCollision(int layer1, int layer2) const {
    const std::uint32_t bit2 = LayerMask::BitOf(layer2);
    // The first test guards the index; a bad second layer has bit 0 and so reads as not ignored.
    return LayerMask::BitOf(layer1) != 0 && (ignored_[static_cast<std::size_t>(layer1)] & bit2) != 0;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    PrepareQuery();
    // An unbounded ray looks no farther than the far side of the colliders' extent.
    const Bounds& extent = broadPhase_.extent();
    // No point of the extent lies farther from the origin than its centre's distance plus its half
    // diagonal. With 10 and 3 the search ends at 13, which keeps the segment finite even for an
    // infinite maxDistance.
    const float reach = (ray.origin - extent.center).magnitude() + extent.extents.magnitude();
    found_.clear();
    broadPhase_.QuerySegment(ray.origin, ray.GetPoint(Mathf::Min(maxDistance, reach)), found_);
    std::vector<RaycastHit> hits;
    for (const int index : found_) {
        const Entry& entry = entries_[static_cast<std::size_t>(index)];
        RaycastHit hit;
        // The shape is tested against the caller's full maxDistance; the shortened reach limits
        // just the grid search.
        if (Answers(*entry.collider, static_cast<std::uint32_t>(layerMask), triggers) &&
            entry.shape->Raycast(ray, maxDistance, hit)) {
            hit.collider = entry.collider;
            hits.push_back(std::move(hit));
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // The sort is not stable, so the id settles ties: hits at distance 2 on ids 7 and 4 come
        // out as 4, then 7.
        return std::make_pair(a.distance, a.collider->GetInstanceID()) <
               std::make_pair(b.distance, b.collider->GetInstanceID());
    });
    return hits;
}

std::vector<Collider*> PhysicsScene::Overlap(const ColliderShape& query, int layerMask,
                                             QueryTriggerInteraction triggers) {
    PrepareQuery();
    found_.clear();
    // The query's box narrows the candidates; the exact shape test below decides.
    broadPhase_.Query(query.bounds(), found_);
    std::vector<Collider*> found;
    for (const int index : found_) {
        const Entry& entry = entries_[static_cast<std::size_t>(index)];
        if (Answers(*entry.collider, static_cast<std::uint32_t>(layerMask), triggers) &&
            query.Overlaps(*entry.shape)) {
            found.push_back(entry.collider);
        }
    }
    std::sort(found.begin(), found.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return found;
}

bool PhysicsScene::Reacts(const Entry& a, const Entry& b) const {
    if ((!a.trigger && !b.trigger) || GetIgnoreLayerCollision(a.layer, b.layer)) {
        return false;
    }
    // Two colliders without a body compare as null and null and never react, nor do two parts of
    // one body. A body's collider and a bodiless one do.
    return (a.body != nullptr || b.body != nullptr) && a.body != b.body;
}

bool PhysicsScene::Answers(const Collider& collider, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    const bool withTriggers = triggers == QueryTriggerInteraction::Collide ||
                              (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    // A collider whose layer is out of range has bit 0, so no mask finds it.
    return (LayerMask::BitOf(collider.gameObject().layer()) & layerMask) != 0 &&
           (withTriggers || !collider.isTrigger());
}

bool PhysicsScene::Snapshot() {
    bool changed = colliderSetChanged_;
    colliderSetChanged_ = false;
    entries_.clear();
    boxes_.clear();
    for (const Ref<Collider>& handle : colliders_) {
        Collider* collider = handle.Get();
        // A dead handle is skipped for both lists, so entries_ and boxes_ stay parallel, though
        // either may be shorter than colliders_.
        if (collider == nullptr) {
            continue;
        }
        // Refresh stands on the left so that it runs for every collider; the other way round, the
        // first change would short-circuit the rest and leave their cached volumes stale.
        changed = collider->Refresh() || changed;
        entries_.push_back({collider, &collider->cachedShape(), collider->isTrigger(),
                            collider->gameObject().layer(), collider->GetInstanceID(),
                            collider->cachedBody()});
        boxes_.push_back(collider->cachedBounds());
    }
    return changed;
}

void PhysicsScene::PrepareQuery() {
    // The size comparison catches a collider whose handle died without a Remove, which raises no
    // flag.
    if (Snapshot() || broadPhase_.size() != static_cast<int>(boxes_.size())) {
        broadPhase_.Update(boxes_);
    }
}

void PhysicsScene::Touch(const Entry& a, const Entry& b) {
    const bool aFirst = a.id < b.id;
    const Entry& first = aFirst ? a : b;
    const Entry& second = aFirst ? b : a;
    // With the lower id first, a pair has the same key whichever way round the broad phase lists
    // it.
    const std::uint64_t key = KeyOf(first.id, second.id);
    // An existing contact is left as it is, and `fresh` tells an enter from a stay. The step
    // passed here is then ignored, hence the stamp below.
    const auto [found, fresh] = contacts_.try_emplace(key, Contact{first.collider, second.collider, step_});
    found->second.step = step_;
    events_.push_back(
        {fresh ? EventKind::Enter : EventKind::Stay, key, found->second.first, found->second.second});
}

void PhysicsScene::CollectExits() {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.step == step_) {
            ++it;
            continue;
        }
        // The handles are copied into the event before the erase destroys the contact. A pair that
        // still overlaps but no longer reacts, say after its layers were set to ignore each other,
        // ends here too.
        events_.push_back({EventKind::Exit, it->first, it->second.first, it->second.second});
        it = contacts_.erase(it);
    }
}

void PhysicsScene::Deliver(const Event& event) {
    // Earlier handlers may have disabled, moved or destroyed either side; a contact that ended that way
    // says nothing more.
    const auto live = [&] {
        // An exit is not looked up in the map, because CollectExits has already erased its
        // contact.
        return event.first && event.second && event.first->isInScene() && event.second->isInScene() &&
               (event.kind == EventKind::Exit || contacts_.contains(event.key));
    };
    if (!live()) {
        return;
    }
    Notify(*event.first, *event.second, event.kind);
    // Asked again because the first side's handlers may have ended the contact.
    if (live()) {
        Notify(*event.second, *event.first, event.kind);
    }
}

void PhysicsScene::Notify(Collider& self, Collider& other, EventKind kind) {
    GameObject& own = self.gameObject();
    const Rigidbody* body = self.cachedBody();
    const Ref<Collider> otherHandle(&other);
    // Taken as a handle before any handler runs, since one may destroy the body's object. It stays
    // null when the body sits on the collider's own object, which would otherwise hear the event
    // twice.
    const Ref<GameObject> bodyObject(body != nullptr && &body->gameObject() != &own ? &body->gameObject()
                                                                                    : nullptr);
    NotifyObject(own, other, kind);
    if (bodyObject && otherHandle) {
        NotifyObject(*bodyObject, other, kind);
    }
}

void PhysicsScene::NotifyObject(GameObject& object, Collider& other, EventKind kind) {
    // Handlers may add and remove components; walk a snapshot of handles. Disabled behaviours hear the
    // events too, so that one can enable itself when something arrives.
    if (notifyDepth_ == listeners_.size()) {
        listeners_.emplace_back();
    }
    std::vector<Ref<Behaviour>>& listeners = listeners_[notifyDepth_];
    listeners.clear();
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->IsAlive()) {
            listeners.emplace_back(behaviour);
        }
    }
    // Raises the depth for the length of the walk and restores it on every way out, early return
    // and exception included. An event sent from inside a handler thus fills the next list and
    // leaves the one being walked alone.
    struct Depth {
        std::size_t& depth;
        explicit Depth(std::size_t& at) : depth(++at) {}
        ~Depth() { --depth; }
    } const inside(notifyDepth_);
    const Ref<Collider> otherHandle(&other);
    for (const Ref<Behaviour>& listener : listeners) {
        // Once the other collider is destroyed, the reference to it is no longer valid for the
        // remaining listeners.
        if (!otherHandle) {
            return;
        }
        if (!listener) {
            continue;
        }
        switch (kind) {
            case EventKind::Enter:
                listener->OnTriggerEnter(other);
                break;
            case EventKind::Stay:
                listener->OnTriggerStay(other);
                break;
            case EventKind::Exit:
                listener->OnTriggerExit(other);
                break;
        }
    }
}

std::uint64_t PhysicsScene::KeyOf(int id1, int id2) {
    // The inner cast to 32 bits keeps a negative id from spreading its sign over the other half.
    // Ids 5 and 12 give 0x000000050000000C.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id1)) << 32) |
           static_cast<std::uint32_t>(id2);
}

}  // namespace platform
