#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/animation/Animator.h"
#include "platform/tween/Tween.h"

class GoodsShop;

namespace TALMERIX {
class DeliveryWorker;
}

namespace TALMERIX::Component::Stackable {
class Trashes;
}

namespace TALMERIX::Component {

// A goods storage hub: every few seconds it makes a box filled with souvenirs and sets it on its next free
// slot; carriers standing in its volume take the boxes one by one.
class GoodsStorageTrigger : public platform::Behaviour {
public:
    using Trashes = TALMERIX::Component::Stackable::Trashes;

    // The shops served by this hub, in registration order.
    std::vector<platform::Ref<::GoodsShop>> goodsShopList;
    // The storage slots; the k-th stored box stands on slot k.
    std::vector<platform::Ref<platform::Transform>> goodsCreatePos;
    // The kind of box the hub makes.
    TrashType trashType = TrashType::None;
    // Seconds between two boxes.
    int createSpan = 5;
    // Seconds a carrier stands in the volume per box taken.
    float stackSpan = 0.5f;
    // The time each carrier has stood towards its next box, by object.
    std::map<int, float> objTime;
    // The avatar takes boxes only while it carries fewer than this.
    int maxStackSize = 3;
    // Pool key of the boxes.
    std::string key = "Trash";
    // Box collider sizes of a handed-out box and of a new one.
    platform::Vector3 prevBoxColliderSize{1.0f, 1.0f, 1.0f};
    platform::Vector3 tmpBoxColliderSize{2.0f, 1.0f, 2.0f};
    // The floor marker (may be empty), its running tween and its scale when the hub started.
    platform::Tween scaleTween;
    platform::Ref<platform::Transform> shadow;
    platform::Vector3 prevScale;
    // The boxes on the slots, oldest first; the newest is the top.
    std::vector<platform::Ref<Trashes>> storageStack;
    // Cancels the box making.
    std::unique_ptr<platform::CancellationTokenSource> cts;
    // The box just made and not yet set on a slot.
    platform::Ref<Trashes> goodsBox;
    // The box-making animator, when the hub has one; it sets each box down through its clip event.
    platform::Ref<platform::Animator> animator;
    // The boxes set on slots since the last collider reset.
    std::vector<platform::Ref<platform::GameObject>> generateList;

    // Starts making boxes (the first goods shop was unlocked or restored).
    void StartGoodsShop();
    // The selected stage's first goods shop, whose building sets the hub to work: the first of the three
    // goods shops in the stage's facility table (the stages without the first one stock their own).
    static FacilityKeys FirstGoodsShop();
    // Among the unlocked shops of `storage`, the one with the fewest stored boxes (the earliest on a tie).
    static ::GoodsShop* GetStorageMinHub(const GoodsStorageTrigger& storage);
    // The boxes the unlocked shops of `storage` still have room for.
    static int GetNeedDeliveryCounts(const GoodsStorageTrigger& storage);
    // Sets the pending box on the next free slot.
    void SetPosition();
    // The hand-over to a carrier standing in the hub's volume or in a forwarding volume.
    void OnTriggerStayFunc(platform::Collider& other);
    // Handed-out boxes get their pick-up size back.
    void OnTriggerExitFunc(platform::Collider& other);

    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Task<void> MakeBoxes(platform::CancellationToken token);
    void MakeBox();
    // Pops the newest live box; none when the storage holds none.
    Trashes* PopBox();
    // The newest box, marked carried with its pick-up collider off; none (logged) when there is none.
    Trashes* HandOutBox();
    // Whether the timer of `object` reached `stackSpan` (it restarts then); else it counts the step.
    bool TimerDue(const platform::GameObject& object);
    void HandToAvatar();
    // A delivery worker fetching this hub's kind takes a box, and sets off once it holds what the shops lack.
    void HandToWorker(DeliveryWorker* worker);
    void StopMaking();
};

}  // namespace TALMERIX::Component
