/*
 * Runs a worker that gathers loose litter and empties it into trash boxes. Finding picks a target
 * and starts a walk, the arrival routine watches that walk, and its callback picks the item up or
 * empties the stack. The worker then searches again while it has room, or heads for the nearest
 * box that takes everything it holds. The target in `_trashes` can vanish or be taken by someone
 * else at any time, so it is checked both on the way and on arrival.
 */
#include "game/characters/workers/CleanWorker.h"

#include <algorithm>
#include <limits>

#include "game/characters/stacks/Trashes.h"
#include "game/park/trash/TrashBox.h"
#include "game/park/trash/TrashManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX::Component::Worker {

namespace {
bool Litter(TrashType kind) {
    return kind == TrashType::Cup || kind == TrashType::Trash;
}
}  // namespace

void CleanWorker::Awake() {
    MoveWorker::Awake();
    // Set after the base Awake so that nothing there can overwrite it.
    searchLayer = "Item";
}

bool CleanWorker::HasRoom() const {
    // The power may be fractional: at 2.5 there is room with 2 items carried but not with 3.
    return actualPower > static_cast<float>(CarriedCount());
}

void CleanWorker::Finding() {
    MoveWorker::Finding();
    _trashes = nullptr;
    _pickObj = nullptr;
    for (const platform::Ref<platform::Collider>& collider : nonNullColliders) {
        Trashes* item = ResultComponent<Trashes>(collider);
        if (item && Litter(item->trashType())) {
            objectCount += 1;
            _trashes = item;
            _pickObj = &item->transform();
            // The first match wins, with no comparison of distances.
            break;
        }
    }
    if (!_trashes) {
        if (CarriedCount() > 0) {
            GoToReturnPoint();
        } else {
            InitState();
            TargetFindingStart();
        }
        return;
    }
    WalkTo(_pickObj->position(), [this] { ArriveAtItem(); });
}

bool CleanWorker::TargetHolds() const {
    if (!_trashes || !_trashes->gameObject().activeInHierarchy()) {
        return false;
    }
    // A carried item still counts when it hangs under this worker's own holder; in another's hands
    // it is lost as a target.
    return !_trashes->isCarriage || _trashes->transform().parent() == objHolder.Get();
}

platform::Routine CleanWorker::WaitForNavMeshArrival() {
    for (;;) {
        const Walk walk = WalkProgress();
        // The walk to a box goes on whatever happens to the last item picked.
        const bool toItem = objectCount > 0 && HasRoom();
        const bool givenUp = walk == Walk::Unreachable || (toItem && !TargetHolds());
        // Tested before arrival, so a lost target never runs the arrival callback, which is
        // dropped here. The state is reset only with empty hands.
        if (givenUp) {
            Halt();
            walkArrival = {};
            SetAnim(AnimState::isIdle);
            if (CarriedCount() == 0) {
                InitState();
            }
            TargetFindingStart();
            co_return;
        }
        if (walk == Walk::Arrived) {
            Halt();
            RunArrival();
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

void CleanWorker::ArriveAtItem() {
    // PickUpObject uses `_trashes` without a check, so this test has to come first.
    if (_trashes && !_trashes->isCarriage && _trashes->gameObject().activeInHierarchy()) {
        PickUpObject();
    } else if (HasRoom()) {
        TargetFindingStart();
    } else {
        GoToReturnPoint();
    }
}

void CleanWorker::PickUpObject() {
    Trashes& item = *_trashes;
    item.InformSources();
    // Started without waiting for it to finish; the next step is chosen in this same call.
    Carry(item, trashGap).Forget();
    SetAnim(AnimState::isIdle);
    if (HasRoom()) {
        TargetFindingStart();
    } else {
        GoToReturnPoint();
    }
}

TrashBox* CleanWorker::FindTrashBox() const {
    TrashBox* chosen = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const platform::Ref<TrashBox>& box : TrashManager::Instance().trashBoxes) {
        if (!box || !box->gameObject().activeInHierarchy()) {
            continue;
        }
        // One box must accept the whole stack. Empty entries do not count against it, and with
        // nothing carried any active box qualifies.
        const bool takesAll =
            std::ranges::all_of(trashStack, [&box](const platform::Ref<platform::Transform>& t) {
                const auto* item = t ? t->gameObject().GetComponent<Trashes>() : nullptr;
                return item == nullptr || box->Accepts(item->trashType());
            });
        // Squared distances rank boxes the same way: 3 units against 4 compares 9 with 16.
        const float distance = SqrDistanceTo(box->transform().position());
        if (takesAll && distance < nearest) {
            nearest = distance;
            chosen = box.Get();
        }
    }
    return chosen;
}

platform::Vector3 CleanWorker::trashClearPoint() const {
    const TrashBox* box = FindTrashBox();
    return box ? box->GetClearPosition() : transform().position();
}

void CleanWorker::GoToReturnPoint() {
    trashBox = FindTrashBox();
    // With no suitable box the worker resets and goes back to searching.
    if (!trashBox) {
        InitState();
        TargetFindingStart();
        return;
    }
    WalkTo(trashBox->GetClearPosition(), [this] { ArriveAtBox(); });
}

void CleanWorker::ArriveAtBox() {
    // The box or the holder may have gone during the walk; the worker resets and searches again
    // either way.
    if (trashBox && objHolder) {
        trashBox->ClearAllTowel(*objHolder, *this);
    }
    InitState();
    TargetFindingStart();
}

}  // namespace TALMERIX::Component::Worker
