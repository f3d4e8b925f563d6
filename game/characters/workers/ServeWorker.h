#pragma once

#include <utility>
#include <vector>

#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/ServingState.h"
#include "platform/core/tasks/Task.h"

class FoodShop;

namespace TALMERIX {
class Order;
class SnackShopTable;
}  // namespace TALMERIX

namespace TALMERIX::Component::Worker {

// A server: fetches food at the snack counters, carries it to the tables whose visitors ordered it, and
// clears the wrappers the meals leave once they outnumber the open orders. With nothing to do it sleeps at
// home until an order or a wrapper comes.
class ServeWorker : public MoveWorker {
public:
    // The kind the worker is busy with: the food it fetches or serves, FoodTrash while clearing.
    TrashType currentType = TrashType::None;
    ServingState serveState = ServingState::GettingFood;
    // The dirty table whose volume the worker entered last; the table sets it.
    platform::Ref<SnackShopTable> nearSnackShopTable;
    // The item being fetched or picked up.
    platform::Ref<platform::Transform> pickObj;
    // The order being served, on `orderTable`.
    Order* nearSnackShopOrder = nullptr;
    platform::Ref<SnackShopTable> orderTable;
    // The counter being visited.
    platform::Ref<::FoodShop> foodShop;
    // Wrappers found by the last wrapper count.
    std::vector<platform::Ref<platform::Collider>> foodTrashCollList;
    // Wrapper candidates of the clearing searches.
    std::vector<platform::Ref<Trashes>> _trashesList;
    // The tables and counters of both snack shops, gathered for serving and fetching.
    std::vector<platform::Ref<SnackShopTable>> orderTableList;
    std::vector<platform::Ref<::FoodShop>> foodShopList;
    // The wrapper being cleared.
    platform::Ref<Trashes> _trashes;
    // The box the load goes to.
    platform::Ref<TrashBox> trashBox;
    // Height step of the carried stack.
    float trashGap = 0.3f;

    void Awake() override;
    // Starts a search wait without cancelling one still pending.
    void TargetFindingStart() override;
    // Decides the duty with empty hands, then fetches, serves or clears.
    void Finding() override;
    platform::Routine WaitForNavMeshArrival() override;
    // Walks home and sleeps there; ignored while walking.
    void GoToReturnPoint() override;
    // Clears the carrying flag and stands, unless asleep.
    void InitState() override;

    // The counter hands over one food of `type`.
    void GetObject(TrashType type, Trashes& objectTf);
    // The counter gave enough: off to the tables.
    void ServingToTable();
    // Empty hands search again; a load goes to a trash box.
    void ClearIdleState();
    // Carries the load to the nearest trash box that takes it.
    void ReturnStart();
    void GettingFoodFromShop();
    void ChangeCleaner();
    // The wrappers lying in the work area.
    int SearchingFoodTrashes();
    // The order walked to, when it is still open.
    Order* HeldOrder() const;

private:
    void GatherShops();
    // The duty for empty hands; false when there is nothing to do and the worker went home to wait for
    // the first order or wrapper.
    bool Decide();
    // Sets the duty once an order or a wrapper comes, then does it; a stage change ends it first.
    platform::Task<void> WaitForWork(platform::CancellationToken token);
    void RunDuty();
    platform::Task<void> PollOrders(platform::CancellationToken token);
    platform::Task<void> PollWrappers(platform::CancellationToken token);
    void GettingFoodFunc();
    void ArriveAtCounter();
    void ServingFunc();
    void ArriveAtTable();
    // Whether the leftover food is of no use to the orders still open.
    bool DumpsLeftovers(std::pair<int, int> pending) const;
    void TrashTubeFunc();
    void ArriveAtWrapper();
    platform::Task<void> PickUp(platform::Ref<Trashes> wrapper);
    // Searches again while there is room, else empties the load.
    void NextOrEmpty();
    platform::Task<void> EmptyAtBox();
    bool WrapperHolds() const;
    bool GivesUp() const;
};

}  // namespace TALMERIX::Component::Worker
