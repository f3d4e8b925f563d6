#pragma once

#include <memory>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

class Goods;
namespace TALMERIX {
class DeliveryWorker;
}
namespace TALMERIX::Component::Stackable {
class Trashes;
}
namespace TALMERIX::Component::UI {
class UITubeShopCount;
}
namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// A goods shop: carriers unload goods boxes into its storage, it unpacks them box by box onto its display,
// and each visitor served takes the newest souvenir shown.
class GoodsShop : public platform::Behaviour, public FacilityAttraction {
public:
    using Trashes = TALMERIX::Component::Stackable::Trashes;
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The kind of box the shop takes; the key of its storage hub.
    TALMERIX::TrashType _stockType = TALMERIX::TrashType::None;
    // Seconds between two boxes unloaded by a delivery worker.
    float getSpanTime = 0.1f;
    // Seconds towards the next worker unloading; shared by everyone in the volume.
    float time = 0.0f;
    // A box unloaded by a worker is still in flight.
    bool isMovingObj = false;
    // The building on the same object.
    platform::Ref<Building> building;
    // The stock counter above the shop.
    platform::Ref<TALMERIX::Component::UI::UITubeShopCount> countUI;
    // Base of the box storage stack.
    platform::Ref<platform::Transform> stroageStackTf;
    // Where delivery workers stand to unload.
    platform::Ref<platform::Transform> workerStackTf;
    // Height of one box in the storage stack.
    float _goodsHeight = 0.3f;
    // Box storage capacity, from the facility table at the shop's first frame.
    int MaxGoodsBoxCount = 0;
    // The stored boxes, oldest first; the newest is the top.
    std::vector<platform::Ref<Trashes>> storageStack;
    // The souvenirs on display, oldest first; the newest is the top.
    std::vector<platform::Ref<platform::Transform>> displayStack;
    // The display points.
    std::vector<platform::Ref<platform::Transform>> attachPoint;
    // The floor marker (may be empty), its scale at the first frame and its running tween.
    platform::Vector3 prevScale;
    platform::Tween scaleTween;
    platform::Ref<platform::Transform> shadow;
    // The avatar and workers standing in the volume.
    std::vector<platform::Ref<platform::Collider>> TriggerOthers;
    // Cancels the restocking waits.
    std::unique_ptr<platform::CancellationTokenSource> cancellation;
    // Souvenirs on display; the next goes to display point `goodsDictKey`.
    int goodsDictKey = 0;

    // The shop's level in the selected stage's record; -1 without a record.
    int Level() const;
    bool IsGoodsShopEmpty() const { return displayStack.empty(); }

    // Registers with the worker manager.
    void Awake() override;
    // Building, capacity and counter.
    void Start() override;
    void OnDisable() override;
    // Opens the shop: its volume takes boxes, it joins its hub and starts restocking.
    void Init();
    // A visitor's purchase is done: it takes the newest souvenir and walks on a second later.
    void ExitGoodsShop(VisitorUnit& visitor);
    // Takes the newest souvenir off the display; none when the display is empty.
    Goods* GiveGoodsToVisitor();
    // Free display points the restocking waits for before it unpacks a box.
    int FreePointsToRestock() const;

    Kind AttractionKind() const override { return Kind::GoodsShop; }
    bool IsServeBlocked() const override { return IsGoodsShopEmpty(); }
    // Visitors buy at the counter and never enter.
    void Entrance(VisitorUnit& /*visitor*/) override {}
    void Exit(VisitorUnit& visitor) override { ExitGoodsShop(visitor); }
    // The shop seats nobody, so an upgrade moves nobody.
    void BringVisitor(bool /*preview*/) override {}
    void ReturnVisitor(bool /*preview*/) override {}
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool IsCarrier(const platform::Collider& other) const;
    // Carriers still standing in the volume: a vanished or deactivated one sends no exit.
    int Standing();
    void ShowCount();
    platform::Routine RegisterWithHub();
    platform::Task<void> Unload();
    // Flies `box` onto the storage stack and counts it at once; the task ends when it landed.
    platform::Task<void> Store(platform::Transform& box);
    // A delivery worker standing at this shop, its target, gives one box per step after the first interval.
    void UnloadWorker(TALMERIX::DeliveryWorker* worker);
    platform::Task<void> Restock(platform::CancellationToken token);
    // Unpacks what fits of `box`; answers whether it was emptied.
    platform::Task<bool> Unpack(Trashes& box, platform::CancellationToken token);
    void Display(platform::Transform& item);
    platform::Routine LeaveAfterPurchase(platform::Ref<VisitorUnit> visitor);
};
