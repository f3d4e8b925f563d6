#pragma once

#include "game/characters/workers/DeliveryState.h"
#include "game/characters/workers/MoveWorker.h"

class GoodsShop;

namespace TALMERIX::Component {
class GoodsStorageTrigger;
}

namespace TALMERIX {

// A delivery worker: fetches boxes at the storage hub of the kind whose shops are emptiest and carries them
// to the hub's least-filled shop; leftovers go to a trash box, and with every shop full it sleeps at home.
// The hub loads it and the shop unloads it; the worker only decides where to go.
class DeliveryWorker : public TALMERIX::Component::Worker::MoveWorker {
public:
    using GoodsStorageTrigger = TALMERIX::Component::GoodsStorageTrigger;

    // Resting at home because every shop is full; shops do not unload a sleeping worker.
    bool sleep = false;
    DeliveryState deliveryState = DeliveryState::GoToStorage;
    // The kind fetched or carried.
    TrashType currentType = TrashType::None;
    // The one shop that unloads this worker.
    platform::Ref<::GoodsShop> goodShop;
    // Height step of the carried stack.
    float trashGap = 0.15f;
    // Where the current walk goes.
    Vector3 targetPos;
    // The box the leftovers go to.
    platform::Ref<TrashBox> trashBox;

    void Init(TALMERIX::Component::Worker::WorkerSet& _set) override;
    // Fetches while in GoToStorage, delivers while in DeliveryService.
    void Finding() override;
    platform::Routine WaitForNavMeshArrival() override;
    // A delivery worker has no way home of its own: it goes there only to sleep.
    void GoToReturnPoint() override {}
    void StartWorking(Vector3 targetPos) override;
    void InitState() override;

    // The hub hands over one item of `type`.
    void GetObject(TrashType type, Trashes& objectTf);
    // Off to the shops with the load.
    void DeliverSevice();
    // Back to the hub for more.
    void DeliverGoToStorage();
    // Carries the load to the nearest trash box that takes it.
    void ReturnStart();
    // Whether the least-filled open shop of `_storage` has room.
    bool isFindOtherHub(const GoodsStorageTrigger& _storage) const;
    // Whether no open shop of any hub this worker serves has room.
    bool IsHusAllFull() const;
    // A shop's fill in whole percent (halves to even); a shop without capacity counts as full.
    static int FillPercent(int boxes, int capacity);

private:
    // Re-walks after the agent stopped short during the current walk.
    int rewalks_ = 0;

    static GoodsStorageTrigger* HubOf(TrashType kind);
    void FetchingSearch();
    void DeliveringSearch();
    void ArriveAtHub(Vector3 hub);
    void ArriveAtShop();
    void GoToSleep();
    void ArriveAtBox();
};

}  // namespace TALMERIX
