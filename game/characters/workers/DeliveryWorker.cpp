/*
 * Alternates between two searches, one choosing the storage hub to fetch from and one the shop to
 * bring the load to, with deliveryState saying which comes next. A walk's arrival step either
 * leaves the worker standing for the hub or shop to deal with, starts another walk, or schedules a
 * new search. A worker left standing has no search pending, so it stays put until DeliverSevice or
 * DeliverGoToStorage sets it going. Shop fill is read afresh at each decision, since shops can
 * fill up while the worker walks.
 */
#include "game/characters/workers/DeliveryWorker.h"

#include <cmath>
#include <limits>
#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/trash/TrashBox.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX {

namespace {
using TALMERIX::Component::Worker::AnimState;

// Seconds between two looks, while walking, whether every shop filled up meanwhile.
constexpr float kFullCheckSeconds = 1.5f;
// Squared distance from the target within which a walk counts as there.
constexpr float kNearSqr = 2.0f;
// Walks started again after stopping short; then the worker searches afresh.
constexpr int kMaxRewalks = 3;

bool Open(const platform::Ref<::GoodsShop>& shop) {
    return shop && shop->Level() >= 0;
}

// A shop with a capacity of zero or less has no room, which agrees with FillPercent rating it 100.
bool HasRoom(const ::GoodsShop& shop) {
    return shop.MaxGoodsBoxCount > 0 && static_cast<int>(shop.storageStack.size()) < shop.MaxGoodsBoxCount;
}
}  // namespace

// The base call already schedules the first search, but that runs after detectionInterval, so
// setting the state here is still in time. A worker initialised again after a delivery starts by
// fetching.
void DeliveryWorker::Init(TALMERIX::Component::Worker::WorkerSet& _set) {
    MoveWorker::Init(_set);
    deliveryState = DeliveryState::GoToStorage;
}

// With the default rounding mode 1 box of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
// 38. The early return also keeps the division away from zero.
int DeliveryWorker::FillPercent(int boxes, int capacity) {
    if (capacity <= 0) {
        return 100;
    }
    return static_cast<int>(std::nearbyint(static_cast<double>(boxes) / capacity * 100.0));
}

DeliveryWorker::GoodsStorageTrigger* DeliveryWorker::HubOf(TrashType kind) {
    const auto& hubs = WorkerManager::Instance().GoodsStorages;
    const auto found = hubs.find(kind);
    return found == hubs.end() ? nullptr : found->second.Get();
}

// Kinds without a hub are skipped. With no kinds, or no open shop at all, nothing has room and the
// answer is true.
bool DeliveryWorker::IsHusAllFull() const {
    for (TrashType kind : pickableTrashes) {
        const GoodsStorageTrigger* hub = HubOf(kind);
        if (hub == nullptr) {
            continue;
        }
        for (const platform::Ref<::GoodsShop>& shop : hub->goodsShopList) {
            if (Open(shop) && HasRoom(*shop)) {
                return false;
            }
        }
    }
    return true;
}

bool DeliveryWorker::isFindOtherHub(const GoodsStorageTrigger& _storage) const {
    const ::GoodsShop* shop = GoodsStorageTrigger::GetStorageMinHub(_storage);
    return shop != nullptr && HasRoom(*shop);
}

void DeliveryWorker::Finding() {
    if (deliveryState == DeliveryState::DeliveryService) {
        DeliveringSearch();
    } else {
        FetchingSearch();
    }
}

void DeliveryWorker::FetchingSearch() {
    std::vector<int> fills;
    for (TrashType kind : pickableTrashes) {
        const GoodsStorageTrigger* hub = HubOf(kind);
        if (hub == nullptr) {
            // Idle until a hub or a shop calls.
            return;
        }
        // A hub without an open shop keeps this maximum and so loses to a hub that has one.
        int least = std::numeric_limits<int>::max();
        for (const platform::Ref<::GoodsShop>& shop : hub->goodsShopList) {
            if (Open(shop)) {
                least = std::min(
                    least, FillPercent(static_cast<int>(shop->storageStack.size()), shop->MaxGoodsBoxCount));
            }
        }
        fills.push_back(least);
    }
    // This also catches an empty pickableTrashes, for which IsHusAllFull answers true, so
    // pickableTrashes[chosen] exists below.
    if (IsHusAllFull()) {
        GoToSleep();
        return;
    }
    sleep = false;
    trashGap = !pickableTrashes.empty() && pickableTrashes.back() == TrashType::GoodsBox ? 0.3f : 0.15f;
    // The fills run parallel to pickableTrashes, so the index of the lowest fill is also that of
    // the kind. Fills of 50, 20 and 20 choose the second kind, because a tie keeps the earlier
    // one.
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < fills.size(); ++i) {
        if (fills[i] < fills[chosen]) {
            chosen = i;
        }
    }
    currentType = pickableTrashes[chosen];
    const Vector3 hub = HubOf(currentType)->transform().position();
    WalkTo(hub, [this, hub] { ArriveAtHub(hub); });
}

void DeliveryWorker::ArriveAtHub(Vector3 hub) {
    SetAnimState();
    TurnTo(hub);
    // The shops may have filled during the walk. If there is still room, no search is scheduled
    // and the worker waits here to be loaded.
    if (IsHusAllFull()) {
        GoToSleep();
    } else {
        sleep = false;
    }
}

void DeliveryWorker::DeliveringSearch() {
    if (trashStack.empty()) {
        deliveryState = DeliveryState::GoToStorage;
        TargetFindingStart();
        return;
    }
    // The newest carried item decides whose shops are served.
    const GoodsStorageTrigger* hub = HubOf(KindOf(trashStack.back()));
    ::GoodsShop* shop = hub ? GoodsStorageTrigger::GetStorageMinHub(*hub) : nullptr;
    if (shop == nullptr || IsHusAllFull()) {
        ReturnStart();
        return;
    }
    goodShop = shop;
    const Vector3 stand =
        shop->workerStackTf ? shop->workerStackTf->position() : shop->transform().position();
    WalkTo(stand, [this] { ArriveAtShop(); });
}

void DeliveryWorker::ArriveAtShop() {
    SetAnimState();
    if (!goodShop) {
        TargetFindingStart();
        return;
    }
    TurnTo(goodShop->transform().position());
    if (HasRoom(*goodShop)) {
        // The shop unloads the worker while it stands there.
        return;
    }
    // The chosen shop filled up on the way. If another shop of the same hub has room the delivery
    // search runs again, else the load goes to a trash box.
    const GoodsStorageTrigger* hub = HubOf(KindOf(trashStack.empty() ? nullptr : trashStack.back()));
    if (hub == nullptr || !isFindOtherHub(*hub)) {
        ReturnStart();
        return;
    }
    deliveryState = DeliveryState::DeliveryService;
    TargetFindingStart();
}

void DeliveryWorker::GoToSleep() {
    // InitState comes first because it drops the carrying flag, which SetAnim passes on with the
    // pose. The search scheduled last is what wakes the worker later: FetchingSearch clears sleep
    // once a shop has room.
    auto rest = [this] {
        InitState();
        SetAnim(AnimState::isSleeping);
        sleep = true;
        currentType = TrashType::None;
        TargetFindingStart();
    };
    // Asleep at home already: the next look comes without a walk.
    if (!moving && SqrDistanceTo(originPos) <= kNearSqr) {
        rest();
        return;
    }
    WalkTo(originPos, std::move(rest));
}

void DeliveryWorker::GetObject(TrashType type, Trashes& objectTf) {
    if (CarriedCount() >= carriageMaxCount || objectTf.trashType() != type) {
        return;
    }
    TurnTo(objectTf.transform().position());
    // Carry puts the item on the stack before it returns, so the next call sees the right count
    // while this item is still in flight. The pose is refreshed afterwards to show the carrying
    // flag that Carry raised.
    Carry(objectTf, trashGap).Forget();
    SetAnimState();
}

void DeliveryWorker::DeliverSevice() {
    deliveryState = DeliveryState::DeliveryService;
    TargetFindingStart();
}

void DeliveryWorker::DeliverGoToStorage() {
    deliveryState = DeliveryState::GoToStorage;
    TargetFindingStart();
}

void DeliveryWorker::ReturnStart() {
    WalkToBoxFor(currentType, trashBox, [this] { ArriveAtBox(); });
}

void DeliveryWorker::ArriveAtBox() {
    const platform::Ref<TrashBox> box = trashBox;
    trashBox = nullptr;
    if (box && objHolder) {
        TurnTo(box->transform().position());
        box->ClearAllTowel(*objHolder, *this);
    }
    InitState();
    if (deliveryState == DeliveryState::DeliveryService) {
        deliveryState = DeliveryState::GoToStorage;
    }
    TargetFindingStart();
}

// The watcher later measures against targetPos whether the worker really got there. With an empty
// stack the carrying flag is dropped before the base shows the walking pose.
void DeliveryWorker::StartWorking(Vector3 _targetPos) {
    targetPos = _targetPos;
    if (trashStack.empty()) {
        InitState();
    }
    MoveWorker::StartWorking(_targetPos);
}

// Unlike the base version, this neither turns the worker nor touches the agent. A sleeping pose
// stays until SetAnim replaces it.
void DeliveryWorker::InitState() {
    _isCarriage = false;
    if (currentAnimState != AnimState::isSleeping) {
        SetAnimState();
    }
}

platform::Routine DeliveryWorker::WaitForNavMeshArrival() {
    float timer = 0.0f;
    bool givenUp = false;
    while (WalkProgress() == Walk::Walking) {
        timer += platform::Time::deltaTime();
        if (timer > kFullCheckSeconds) {
            timer = 0.0f;
            if (IsHusAllFull()) {
                givenUp = true;
                break;
            }
        }
        co_await platform::NextFrame{};
    }
    // Distance decides whether the walk succeeded, even when the path counts as unreachable: 1.4
    // units away gives 1.96 and is near enough, 1.5 gives 2.25 and is not.
    const bool far = SqrDistanceTo(targetPos) > kNearSqr;
    const bool stoppedShort = far && WalkProgress() != Walk::Walking;
    // StartWorking stops the watcher held in this handle, so it is cleared first to keep this
    // routine from stopping itself.
    walkArrival = {};
    if (stoppedShort && !givenUp && rewalks_ < kMaxRewalks) {
        rewalks_ += 1;
        // StartWorking leaves _action alone, so the arrival step given to the first walk still
        // runs after a re-walk.
        StartWorking(WorkerManager::TargetNavigationPosition(targetPos));
        co_return;
    }
    // The next walk starts with its own count.
    rewalks_ = 0;
    // A target still out of reach after the re-walks is given up as well: the worker looks again from here.
    const bool gaveUp = givenUp || stoppedShort;
    if (gaveUp) {
        trashBox = nullptr;
    }
    EndWalk(gaveUp);
}

}  // namespace TALMERIX
