/*
 * Runs a server as a loop of search, decision, walk and arrival, with serveState naming the
 * current duty. Finding gathers the shops, lets Decide pick a duty when trashStack is empty, and
 * RunDuty starts it; a duty chooses a target and hands WalkTo a callback for the arrival. Those
 * callbacks change serveState where needed and start the next search or a trip to a trash box.
 * With no orders and no wrappers, two polls wait at a one-second pace and the first to succeed
 * restarts the work. While walking, WaitForNavMeshArrival checks in each frame whether the target
 * is still worth reaching.
 */
#include "game/characters/workers/ServeWorker.h"

#include <algorithm>
#include <limits>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/Order.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/trash/TrashBox.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX::Component::Worker {

namespace {
// Seconds between two looks of the polls that wake a sleeping server.
constexpr float kPollSeconds = 1.0f;
// The snack shops a server works, with the food each makes.
constexpr std::pair<FacilityKeys, TrashType> kShops[] = {{FacilityKeys::SnackShop, TrashType::FoodA},
                                                         {FacilityKeys::SnackShop02, TrashType::FoodB}};

// Gives null when there is no facility manager, no such building, or, with builtOnly, a building
// not yet built. Callers must test the result before using it.
SnackShop* ShopOf(FacilityKeys key, bool builtOnly) {
    auto* facilities = FacilityManager::Existing();
    Component::GameObjects::Buildings::Building* building =
        facilities ? facilities->GetBuilding(key) : nullptr;
    if (building == nullptr || (builtOnly && !building->isBuilt())) {
        return nullptr;
    }
    return building->gameObject().GetComponent<SnackShop>();
}

// The pair holds open orders as (FoodA, FoodB): with (2, 5), FoodB gives 5, and a kind that is
// neither food gives 0.
int PendingOf(TrashType kind, std::pair<int, int> pending) {
    return kind == TrashType::FoodA ? pending.first : kind == TrashType::FoodB ? pending.second : 0;
}
}  // namespace

// The base runs first so that it cannot overwrite the duty and the layer set here.
void ServeWorker::Awake() {
    MoveWorker::Awake();
    serveState = ServingState::GettingFood;
    searchLayer = "Item";
}

void ServeWorker::TargetFindingStart() {
    StartSearchWait();
}

// A sleeping worker keeps its pose here, so clearing the flag does not wake it visibly.
void ServeWorker::InitState() {
    _isCarriage = false;
    if (currentAnimState != AnimState::isSleeping) {
        SetAnimState();
    }
}

// The gathering depends on the duty left from the previous round, before Decide may change it. If
// Decide turns ServingToTable into GettingFood, foodShopList is still empty, so RunDuty only
// starts another search, and that one gathers the counters.
void ServeWorker::Finding() {
    if (serveState == ServingState::ServingToTable || serveState == ServingState::GettingFood) {
        GatherShops();
    }
    // A worker with a load keeps its duty; only empty hands are open to a new decision.
    if (trashStack.empty() && !Decide()) {
        return;
    }
    RunDuty();
}

// Both lists are emptied but only the one for the current duty is filled. Shops not yet built are
// let in here; GettingFoodFunc asks for built ones when it picks the counter.
void ServeWorker::GatherShops() {
    foodShopList.clear();
    orderTableList.clear();
    for (const auto& [key, food] : kShops) {
        SnackShop* shop = ShopOf(key, false);
        if (shop == nullptr) {
            continue;
        }
        if (serveState == ServingState::ServingToTable) {
            orderTableList.insert(orderTableList.end(), shop->tableList.begin(), shop->tableList.end());
        } else if (shop->foodShop) {
            foodShopList.push_back(shop->foodShop);
        }
    }
}

// GoReturnPoint and None start nothing, so serveState must name a working duty before this is
// called if the worker is to move on.
void ServeWorker::RunDuty() {
    switch (serveState) {
        case ServingState::ServingToTable:
            ServingFunc();
            break;
        case ServingState::GettingFood:
            if (foodShopList.empty()) {
                TargetFindingStart();
            } else {
                GettingFoodFunc();
            }
            break;
        case ServingState::Cleaning:
            TrashTubeFunc();
            break;
        case ServingState::GoReturnPoint:
        case ServingState::None:
            break;
    }
}

// Cleaning needs strictly more wrappers than open orders: 3 wrappers against 1 + 1 orders means
// Cleaning, while 2 wrappers against the same orders means GettingFood. Without wrappers any order
// means GettingFood.
bool ServeWorker::Decide() {
    const int wrappers = SearchingFoodTrashes();
    const auto [a, b] = WorkerManager::Instance().FoodOrdersCounts();
    if (wrappers > 0) {
        serveState = wrappers > a + b ? ServingState::Cleaning : ServingState::GettingFood;
        return true;
    }
    if (a + b > 0) {
        serveState = ServingState::GettingFood;
        return true;
    }
    GoToReturnPoint();
    // The source of an earlier decision goes first, so that no poll outlives the stop of all workers.
    CancellToken();
    cancel.emplace();
    StartTask([this, token = cancel->Token()] { return WaitForWork(token); },
              platform::TaskLifetime::UntilDisabled)
        .Forget();
    return false;
}

// The poll that ends first has already set serveState. The other is cancelled before the duty
// runs, or it could later overwrite serveState in the middle of a walk. The duty starts without
// passing through Finding, so no new decision is made here.
platform::Task<void> ServeWorker::WaitForWork(platform::CancellationToken token) {
    std::vector<platform::Task<void>> polls;
    polls.push_back(PollOrders(token));
    polls.push_back(PollWrappers(token));
    co_await platform::Tasks::WhenAny(std::move(polls));
    Cancel(cancel);
    RunDuty();
}

platform::Task<void> ServeWorker::PollOrders(platform::CancellationToken token) {
    for (;;) {
        // The delay comes before the look, as Decide has just found no orders.
        co_await platform::Tasks::Delay(kPollSeconds, platform::DelayType::DeltaTime, token);
        const auto [a, b] = WorkerManager::Instance().FoodOrdersCounts();
        if (a + b != 0) {
            serveState = ServingState::GettingFood;
            co_return;
        }
    }
}

platform::Task<void> ServeWorker::PollWrappers(platform::CancellationToken token) {
    for (;;) {
        co_await platform::Tasks::Delay(kPollSeconds, platform::DelayType::DeltaTime, token);
        if (SearchingFoodTrashes() > 0) {
            serveState = ServingState::Cleaning;
            co_return;
        }
    }
}

// The base version of Finding is named explicitly: the override in this class would lead through
// Decide back into this method. It refreshes nonNullColliders, from which the wrappers are counted
// by kind alone; whether one is being carried is checked in TrashTubeFunc.
int ServeWorker::SearchingFoodTrashes() {
    foodTrashCollList.clear();
    MoveWorker::Finding();
    for (const platform::Ref<platform::Collider>& collider : nonNullColliders) {
        const Trashes* item = ResultComponent<Trashes>(collider);
        if (item && item->trashType() == TrashType::FoodTrash) {
            foodTrashCollList.push_back(collider);
        }
    }
    return static_cast<int>(foodTrashCollList.size());
}

// The orders may have been served since the duty was chosen. Then the worker turns to Cleaning,
// and ClearIdleState either searches again or takes a remaining load to a box.
void ServeWorker::GettingFoodFunc() {
    const std::pair<int, int> pending = WorkerManager::Instance().FoodOrdersCounts();
    if (pending.first + pending.second == 0) {
        InitState();
        serveState = ServingState::Cleaning;
        ClearIdleState();
        return;
    }
    // The food with more open orders is fetched, and a tie goes to FoodA: (2, 2) picks the first
    // shop, (1, 3) the second.
    const auto& [key, food] = pending.first >= pending.second ? kShops[0] : kShops[1];
    // If the chosen shop is not built or has no counter, currentType and foodShop both keep their
    // earlier values, so the two still belong together.
    if (SnackShop* shop = ShopOf(key, true); shop != nullptr && shop->foodShop) {
        currentType = food;
        foodShop = shop->foodShop;
    }
    if (!foodShop) {
        TargetFindingStart();
        return;
    }
    const platform::Transform* point =
        foodShop->PickupTablePoint ? foodShop->PickupTablePoint.Get() : &foodShop->transform();
    WalkTo(point->position(), [this] { ArriveAtCounter(); });
}

// Orders for this food may have gone during the walk, in which case a new search or a trip to a
// box starts at once. Otherwise the worker stands facing the pickup point, and the food comes
// through GetObject.
void ServeWorker::ArriveAtCounter() {
    if (PendingOf(currentType, WorkerManager::Instance().FoodOrdersCounts()) == 0) {
        ClearIdleState();
    }
    if (foodShop) {
        TurnTo(foodShop->PickupTablePoint ? foodShop->PickupTablePoint->position()
                                          : foodShop->transform().position());
    }
    SetAnimState();
}

// A call is ignored without any sign to the caller when the worker is full or the item is of
// another kind, so currentType and the load are left as they were.
void ServeWorker::GetObject(TrashType type, Trashes& objectTf) {
    if (CarriedCount() >= carriageMaxCount || objectTf.trashType() != type) {
        return;
    }
    Carry(objectTf, trashGap, true).Forget();
    SetAnimState();
}

// The duty is set before the search so that the next Finding fills orderTableList instead of
// foodShopList.
void ServeWorker::ServingToTable() {
    serveState = ServingState::ServingToTable;
    TargetFindingStart();
}

void ServeWorker::ClearIdleState() {
    if (trashStack.empty()) {
        TargetFindingStart();
    } else {
        ReturnStart();
    }
}

void ServeWorker::GettingFoodFromShop() {
    serveState = ServingState::GettingFood;
    TargetFindingStart();
}

void ServeWorker::ChangeCleaner() {
    serveState = ServingState::Cleaning;
    ClearIdleState();
}

// The stored order is a plain pointer into the table's list and may dangle once the order is
// removed. It is therefore compared by address with the orders now in the list, and only a
// matching element is read. An order without a food or already served counts as closed.
Order* ServeWorker::HeldOrder() const {
    if (!orderTable || nearSnackShopOrder == nullptr) {
        return nullptr;
    }
    for (const Order& order : orderTable->orderList) {
        if (&order == nearSnackShopOrder) {
            const bool open = order.orderFood != TrashType::None && !order.isServeComplete;
            return open ? nearSnackShopOrder : nullptr;
        }
    }
    return nullptr;
}

// Picks the nearest table with an unserved order for the food in currentType. The strict
// comparison keeps the first of equal distances, so among several matching orders at one table the
// earliest in the list wins.
void ServeWorker::ServingFunc() {
    nearestTrashSqrDistance = std::numeric_limits<float>::max();
    nearSnackShopOrder = nullptr;
    orderTable = nullptr;
    for (const platform::Ref<SnackShopTable>& table : orderTableList) {
        if (!table) {
            continue;
        }
        // Taken by reference because the address is kept: HeldOrder would never recognise the
        // address of a copy.
        for (Order& order : table->orderList) {
            if (order.isServeComplete || order.orderFood != currentType) {
                continue;
            }
            objectCount += 1;
            const float distance = SqrDistanceTo(table->transform().position());
            if (distance < nearestTrashSqrDistance) {
                nearestTrashSqrDistance = distance;
                nearSnackShopOrder = &order;
                orderTable = table;
            }
        }
    }
    // Nobody wants this food any more, so a load still in hand goes to a trash box by way of
    // ClearIdleState.
    if (nearSnackShopOrder == nullptr) {
        serveState = ServingState::Cleaning;
        ClearIdleState();
        return;
    }
    currentType = nearSnackShopOrder->orderFood;
    WalkTo(orderTable->transform().position(), [this] { ArriveAtTable(); });
}

void ServeWorker::ArriveAtTable() {
    if (HeldOrder() != nullptr && orderTable) {
        if (capsuleCollider) {
            // The table's volume sees the worker enter again.
            capsuleCollider->set_enabled(false);
            capsuleCollider->set_enabled(true);
        }
        TurnTo(orderTable->transform().position());
    }
    const std::pair<int, int> pending = WorkerManager::Instance().FoodOrdersCounts();
    // With empty hands, 2 wrappers against 2 orders set Cleaning and 2 against 3 set GettingFood.
    // If the hands are still empty at the next Finding, Decide weighs the counts afresh. A
    // remaining load that is not dumped leaves ServingToTable in force for another table.
    if (trashStack.empty()) {
        if (SearchingFoodTrashes() >= pending.first + pending.second) {
            serveState = ServingState::Cleaning;
            ClearIdleState();
            return;
        }
        serveState = ServingState::GettingFood;
    } else if (DumpsLeftovers(pending)) {
        ReturnStart();
        return;
    }
    TargetFindingStart();
}

// Only a load of a single food can be dumped, and only when the other food has orders. Holding
// just FoodB, pending (1, 0) gives true and (0, 4) gives false; a mixed load gives false.
bool ServeWorker::DumpsLeftovers(std::pair<int, int> pending) const {
    const auto holds = [this](TrashType kind) {
        return std::ranges::any_of(trashStack, [kind](const auto& item) { return KindOf(item) == kind; });
    };
    const bool a = holds(TrashType::FoodA);
    const bool b = holds(TrashType::FoodB);
    return (b && !a && pending.first > 0) || (a && !b && pending.second > 0);
}

// Candidates pile up in _trashesList over several searches, so a wrapper may be listed twice. That
// does no harm to the choice, which takes the nearest one.
void ServeWorker::TrashTubeFunc() {
    MoveWorker::Finding();
    currentType = TrashType::FoodTrash;
    for (const platform::Ref<platform::Collider>& collider : nonNullColliders) {
        Trashes* item = ResultComponent<Trashes>(collider);
        if (item && item->trashType() == TrashType::FoodTrash) {
            _trashesList.emplace_back(item);
        }
    }
    nearestTrashSqrDistance = std::numeric_limits<float>::max();
    _trashes = nullptr;
    for (const platform::Ref<Trashes>& item : _trashesList) {
        // An entry from an earlier search may have been destroyed, deactivated or given another
        // kind since, so each is tested again.
        if (!item || item->trashType() != TrashType::FoodTrash || !item->gameObject().activeInHierarchy()) {
            continue;
        }
        // Counted before the carried test, so that wrappers in other hands are told apart from no
        // wrappers at all: the former lead to another search, the latter let a load go to the box.
        objectCount += 1;
        if (item->isCarriage) {
            continue;
        }
        const float distance = SqrDistanceTo(item->transform().position());
        if (distance < nearestTrashSqrDistance) {
            nearestTrashSqrDistance = distance;
            _trashes = item;
        }
    }
    if (objectCount == 0) {
        _trashesList.clear();
        if (trashStack.empty()) {
            TargetFindingStart();
        } else {
            ReturnStart();
        }
        return;
    }
    if (!_trashes) {
        _trashesList.clear();
        TargetFindingStart();
        return;
    }
    pickObj = &_trashes->transform();
    WalkTo(pickObj->position(), [this] { ArriveAtWrapper(); });
}

// Another worker may have taken the wrapper during the walk. It is picked up only if the table
// still lists it and it is active and not carried; otherwise the worker moves on with what it has.
void ServeWorker::ArriveAtWrapper() {
    if (_trashes && nearSnackShopTable != _trashes->snackShopTable && capsuleCollider) {
        // The wrapper's table sees the worker enter again and registers it.
        capsuleCollider->set_enabled(false);
        capsuleCollider->set_enabled(true);
    }
    const bool listed = _trashes && nearSnackShopTable &&
                        std::ranges::find(nearSnackShopTable->_foodsTrashs, _trashes) !=
                            nearSnackShopTable->_foodsTrashs.end();
    if (listed && !_trashes->isCarriage && _trashes->gameObject().activeInHierarchy()) {
        // The task gets its own reference, because a later search may point _trashes at another
        // wrapper.
        StartTask([this, wrapper = _trashes] { return PickUp(wrapper); },
                  platform::TaskLifetime::UntilDisabled)
            .Forget();
        return;
    }
    NextOrEmpty();
}

// The table is told before the wrapper leaves it. The reference is tested again after the wait,
// since the wrapper may be gone by then.
platform::Task<void> ServeWorker::PickUp(platform::Ref<Trashes> wrapper) {
    if (nearSnackShopTable) {
        nearSnackShopTable->GetTrash(*wrapper);
    }
    co_await Carry(*wrapper, trashGap, true);
    if (wrapper) {
        wrapper->transform().set_localRotation(platform::Quaternion::identity());
    }
    SetAnimState();
    NextOrEmpty();
}

void ServeWorker::NextOrEmpty() {
    if (CarriedCount() < carriageMaxCount) {
        TargetFindingStart();
    } else {
        ReturnStart();
    }
}

// The box is chosen by currentType, so that must still name the kind of the load when this is
// called.
void ServeWorker::ReturnStart() {
    WalkToBoxFor(currentType, trashBox, [this] {
        StartTask([this] { return EmptyAtBox(); }, platform::TaskLifetime::UntilDisabled).Forget();
    });
}

// The member is cleared at once and the box kept in a local, because a set trashBox means a walk
// to a box to GivesUp. The next search starts only after the wait, when the kind has been reset.
platform::Task<void> ServeWorker::EmptyAtBox() {
    const platform::Ref<TrashBox> box = trashBox;
    trashBox = nullptr;
    if (box && objHolder) {
        TurnTo(box->transform().position());
        box->ClearAllTowel(*objHolder, *this);
    }
    const platform::CancellationToken token = cancel ? cancel->Token() : platform::CancellationToken::None();
    // A box that goes away mid-way leaves the rest of the load for the next search.
    co_await platform::Tasks::WaitUntil(
        [this, &box] { return trashStack.empty() || !box || !box->gameObject().activeInHierarchy(); }, token);
    currentType = TrashType::None;
    InitState();
    TargetFindingStart();
}

// With GoReturnPoint as the duty, GivesUp stays false for the whole way home. Sleep begins on
// arrival, not at the start of the walk.
void ServeWorker::GoToReturnPoint() {
    if (moving) {
        return;
    }
    serveState = ServingState::GoReturnPoint;
    WalkTo(originPos, [this] { SetAnim(AnimState::isSleeping); });
}

// A carried wrapper still holds when its parent is this worker's own holder; in another's hands it
// is lost.
bool ServeWorker::WrapperHolds() const {
    if (!_trashes || !_trashes->gameObject().activeInHierarchy()) {
        return false;
    }
    return !_trashes->isCarriage || _trashes->transform().parent() == objHolder.Get();
}

// A set trashBox marks a walk with a load to a box, which goes on whatever becomes of the wrapper
// or order. Walks to a counter or home are not given up here.
bool ServeWorker::GivesUp() const {
    if (serveState == ServingState::Cleaning) {
        const bool toWrapper = objectCount > 0 && CarriedCount() < carriageMaxCount && !trashBox;
        return toWrapper && !WrapperHolds();
    }
    if (serveState == ServingState::ServingToTable) {
        return !trashBox && HeldOrder() == nullptr;
    }
    return false;
}

// Giving up outranks arriving when both hold in the same frame. The box is cleared before EndWalk,
// so that nothing started from there takes the next walk for one to a box.
platform::Routine ServeWorker::WaitForNavMeshArrival() {
    for (;;) {
        const Walk walk = WalkProgress();
        const bool givenUp = walk == Walk::Unreachable || GivesUp();
        if (givenUp || walk == Walk::Arrived) {
            if (givenUp) {
                trashBox = nullptr;
            }
            EndWalk(givenUp);
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace TALMERIX::Component::Worker
