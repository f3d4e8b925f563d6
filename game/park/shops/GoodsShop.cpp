/*
 * Takes in goods boxes, unpacks them onto display points and gives the souvenirs to buyers. Boxes
 * come from the avatar through Unload or from a worker through UnloadWorker, and both end in
 * Store, which puts them on storageStack. Beside this the Restock task moves souvenirs from the
 * top box to displayStack, from which GiveGoodsToVisitor takes the last one; goodsDictKey follows
 * that stack. Start supplies the box limit, while Init starts the restocking and registers the
 * shop with the hub of its stock type.
 */
#include "game/park/shops/GoodsShop.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/DeliveryWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/widgets/UITubeShopCount.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/shadows/ShadowScale.h"
#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsBox.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace {
using TALMERIX::ExtensionMethods;
using TALMERIX::TrashType;
using TALMERIX::Component::Players::Player;

// Seconds between two boxes the avatar unloads, and between two souvenirs unpacked.
constexpr float kUnloadSeconds = 0.075f;
// Seconds between two unpacked boxes.
constexpr float kNextBoxSeconds = 0.2f;
// Display points that must be free before a box is unpacked.
constexpr int kRestockRoom = 4;
// Seconds a buyer stays at the counter with its souvenir.
constexpr float kBuyerStaysSeconds = 1.0f;

bool OnWorkerLayer(const platform::Collider& other) {
    return other.gameObject().layer() == platform::LayerMask::NameToLayer("Worker");
}
}  // namespace

int GoodsShop::Level() const {
    const TALMERIX::DB::BuildingData* record = building ? FacilityRecord(building->_facilityKey) : nullptr;
    return record ? record->Level : -1;
}

void GoodsShop::Awake() {
    TALMERIX::WorkerManager::Instance().goodsShops.emplace_back(this);
}

void GoodsShop::Start() {
    building = gameObject().GetComponent<Building>();
    MaxGoodsBoxCount = building ? TALMERIX::GameInfo::GetMaxGoodsObjCount(building->_facilityKey) : 0;
    ShowCount();
    if (shadow) {
        // The resting scale, saved once: both shadow tweens are computed from it, so repeated
        // visits do not add up.
        prevScale = shadow->localScale();
    }
}

void GoodsShop::OnDisable() {
    if (cancellation) {
        cancellation->Cancel();
        cancellation.reset();
    }
}

void GoodsShop::ShowCount() {
    if (countUI) {
        countUI->SetCount(static_cast<int>(storageStack.size()), MaxGoodsBoxCount);
    }
}

void GoodsShop::Init() {
    if (auto* volume = gameObject().GetComponent<platform::BoxCollider>()) {
        volume->set_isTrigger(true);
        volume->set_enabled(true);
    }
    ShowCount();
    StartCoroutine(RegisterWithHub());
    // Cancels the Restock of an earlier Init, so that two of them do not work on the same stacks.
    OnDisable();
    cancellation = std::make_unique<platform::CancellationTokenSource>();
    StartTask([this, token = cancellation->Token()] { return Restock(token); }).Forget();
}

// Polls once a frame until a hub for this stock type exists, so the shop may be set up before its
// hub. The shop is added only if the hub does not list it yet, which keeps a second Init from
// listing it twice.
platform::Routine GoodsShop::RegisterWithHub() {
    auto& hubs = TALMERIX::WorkerManager::Instance().GoodsStorages;
    while (true) {
        const auto found = hubs.find(_stockType);
        if (found != hubs.end() && found->second) {
            auto& served = found->second->goodsShopList;
            if (std::none_of(served.begin(), served.end(),
                             [this](const platform::Ref<GoodsShop>& shop) { return shop.Get() == this; })) {
                served.emplace_back(this);
            }
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

bool GoodsShop::IsCarrier(const platform::Collider& other) const {
    return Player::IsPlayer(other.gameObject()) || OnWorkerLayer(other);
}

// A carrier destroyed, disabled or deactivated on the pad is dropped here, so the count does not
// depend on its exit contact.
int GoodsShop::Standing() {
    std::erase_if(TriggerOthers, [](const platform::Ref<platform::Collider>& carrier) {
        return !carrier || !carrier->enabled() || !carrier->gameObject().activeInHierarchy();
    });
    return static_cast<int>(TriggerOthers.size());
}

// Carriers are listed once each, but only the avatar at a built shop goes further: it swells the
// shadow and, with boxes in hand, starts Unload. Workers unload from OnTriggerStay instead.
void GoodsShop::OnTriggerEnter(platform::Collider& other) {
    if (IsCarrier(other) && std::none_of(TriggerOthers.begin(), TriggerOthers.end(),
                                         [&other](const auto& in) { return in.Get() == &other; })) {
        TriggerOthers.emplace_back(&other);
    }
    if (!Player::IsPlayer(other.gameObject()) || !building || !building->isBuilt()) {
        return;
    }
    if (shadow) {
        TALMERIX::ShadowScale::Between(*shadow, prevScale, prevScale * KeyStore::MAX_SHADOW_SCALE,
                                       scaleTween);
    }
    if (Player::Instance().GetTransportableObjectType() == TrashType::GoodsBox) {
        StartTask([this] { return Unload(); }).Forget();
    }
}

// Moves boxes one by one until the storage is full, the hands are empty or the avatar gives none.
// Flights are not awaited: Store counts a box at once, so the limit already includes those in the
// air. With a limit of 6 and 4 stored, two boxes are taken.
platform::Task<void> GoodsShop::Unload() {
    Player& avatar = Player::Instance();
    while (static_cast<int>(storageStack.size()) < MaxGoodsBoxCount && !ExtensionMethods::isCancel) {
        if (avatar.GetObjectCount() == 0) {
            break;
        }
        TALMERIX::Sound::SoundManager::Instance()
            .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectTube)
            .Forget();
        Vibration::Vibrate();
        platform::Transform* box = nullptr;
        if (!avatar.GetObject(TrashType::GoodsBox, box) || box == nullptr) {
            break;
        }
        Store(*box).Forget();
        avatar._transportation().UpdateQueue();
        TALMERIX::DB::DataManager::tutorialData.GoodsShopTutorial = true;
        co_await platform::Tasks::Delay(kUnloadSeconds);
    }
    if (avatar.GetObjectCount() == 0) {
        avatar.SetAnim(TALMERIX::Component::Players::AnimState::isIdle);
    }
    SideRVUI::IncreaseHubTimer();
}

void GoodsShop::OnTriggerStay(platform::Collider& other) {
    if (Level() < 0) {
        return;
    }
    // The avatar's boxes are moved by Unload, started on entry; this branch only tends the timer,
    // the moving flag and the carried queue.
    if (Player::IsPlayer(other.gameObject())) {
        Player& avatar = Player::Instance();
        if (static_cast<int>(storageStack.size()) >= MaxGoodsBoxCount || avatar.GetObjectCount() == 0) {
            // With a second carrier on the pad the timer is kept, because a worker's wait runs on
            // it too.
            if (Standing() < 2) {
                time = 0.0f;
            }
            isMovingObj = false;
            avatar._transportation().UpdateQueue();
        } else if (time >= getSpanTime && !isMovingObj) {
            time = 0.0f;
        }
        return;
    }
    if (OnWorkerLayer(other)) {
        UnloadWorker(other.gameObject().GetComponent<TALMERIX::DeliveryWorker>());
        return;
    }
    time = 0.0f;
}

// An ordinary function and not a coroutine: the box is stored and the label updated before it
// returns, and the caller may await the flight or let it go.
platform::Task<void> GoodsShop::Store(platform::Transform& box) {
    // Measured before the box is added: with 2 stored and a _goodsHeight of 0.5 the new one lands
    // 1.0 above the base.
    const float height = _goodsHeight * static_cast<float>(storageStack.size());
    platform::Transform* base = stroageStackTf ? stroageStackTf.Get() : &transform();
    platform::Task<void> flight = ExtensionMethods::MoveObject(
        box, base->position() + platform::Vector3{0.0f, height, 0.0f}, base, false);
    storageStack.emplace_back(box.gameObject().GetComponent<Trashes>());
    ShowCount();
    return flight;
}

void GoodsShop::UnloadWorker(TALMERIX::DeliveryWorker* worker) {
    if (time < getSpanTime) {
        time += platform::Time::deltaTime();
        return;
    }
    const bool unloads = worker != nullptr && worker->CarriedCount() > 0 && worker->goodShop.Get() == this &&
                         !worker->moving && !worker->sleep &&
                         static_cast<int>(storageStack.size()) < MaxGoodsBoxCount;
    if (!unloads) {
        time = 0.0f;
        return;
    }
    if (worker->navMeshAgent() && worker->navMeshAgent()->isOnNavMesh()) {
        worker->navMeshAgent()->set_isStopped(true);
    }
    // The last box goes first; a dead reference also leaves the worker's stack, but nothing is
    // stored for it.
    const platform::Ref<platform::Transform> box = worker->trashStack.back();
    worker->trashStack.pop_back();
    if (box) {
        isMovingObj = true;
        // Store runs while the capture is made, so the fullness test below already counts this
        // box; only the flag waits for the flight to end.
        StartTask([this, flight = Store(*box)]() -> platform::Task<void> {
            co_await flight;
            isMovingObj = false;
        }).Forget();
    }
    // An emptied worker is sent back to the storage. One still loaded at a full shop goes on
    // delivering if the hub check succeeds and is otherwise sent off by ReturnStart; with room
    // left it stays for the next contact.
    if (worker->CarriedCount() == 0) {
        worker->_isCarriage = false;
        worker->DeliverGoToStorage();
    } else if (static_cast<int>(storageStack.size()) >= MaxGoodsBoxCount) {
        auto& hubs = TALMERIX::WorkerManager::Instance().GoodsStorages;
        const auto hub = hubs.find(_stockType);
        if (hub != hubs.end() && hub->second && worker->isFindOtherHub(*hub->second)) {
            worker->DeliverSevice();
        } else {
            worker->ReturnStart();
        }
    }
}

void GoodsShop::OnTriggerExit(platform::Collider& other) {
    if (!IsCarrier(other)) {
        return;
    }
    std::erase_if(TriggerOthers, [&other](const auto& in) { return !in || in.Get() == &other; });
    time = 0.0f;
    isMovingObj = false;
    if (Player::IsPlayer(other.gameObject()) && shadow) {
        TALMERIX::ShadowScale::Between(*shadow, prevScale * KeyStore::MAX_SHADOW_SCALE, prevScale,
                                       scaleTween);
    }
}

// Capped by the number of points, so a small shop can still restock: 10 points wait for 4 free
// ones, 3 points wait for all 3.
int GoodsShop::FreePointsToRestock() const {
    return std::min(kRestockRoom, static_cast<int>(attachPoint.size()));
}

// Each round waits for room, then for a box, unpacks the top one and pauses. The token ends the
// waits when the shop is disabled or set up again.
platform::Task<void> GoodsShop::Restock(platform::CancellationToken token) {
    while (!ExtensionMethods::isCancel) {
        co_await platform::Tasks::WaitUntil(
            [this] {
                return static_cast<int>(displayStack.size()) <=
                       static_cast<int>(attachPoint.size()) - FreePointsToRestock();
            },
            token);
        co_await platform::Tasks::WaitUntil([this] { return !storageStack.empty(); }, token);
        platform::Ref<Trashes> box = storageStack.back();
        storageStack.pop_back();
        if (!box) {
            ShowCount();
            continue;
        }
        if (co_await Unpack(*box, token)) {
            ObjectPool::Instance().ReturnObjectToPool(&box->gameObject());
        } else if (box) {
            // Part of the box did not fit: it goes back on top and waits for room again.
            storageStack.push_back(box);
        }
        ShowCount();
        co_await platform::Tasks::Delay(kNextBoxSeconds, platform::DelayType::DeltaTime, token);
    }
}

// Returns true when the box is finished with, which includes a box without contents, and false
// when the display is full or the box vanished. Souvenirs already taken out stay on display, and
// the rest stay queued in the box for the next try.
platform::Task<bool> GoodsShop::Unpack(Trashes& box, platform::CancellationToken token) {
    // A reference that can be tested after each pause, since the box may be destroyed meanwhile.
    const platform::Ref<Trashes> held = &box;
    const auto look = static_cast<std::size_t>(TrashType::GoodsBox);
    platform::MeshRenderer* mesh = look < box._meshRenderer.size() ? box._meshRenderer[look].Get() : nullptr;
    const platform::Ref<GoodsBox> contents = mesh ? mesh->gameObject().GetComponent<GoodsBox>() : nullptr;
    if (!contents) {
        co_return true;
    }
    const std::size_t count = contents->goodsQueue.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (displayStack.size() >= attachPoint.size()) {
            co_return false;
        }
        platform::Transform* item = contents->Dequeue();
        if (item == nullptr) {
            break;
        }
        Display(*item);
        co_await platform::Tasks::Delay(kUnloadSeconds, platform::DelayType::DeltaTime, token);
        if (!held || !contents) {
            co_return false;
        }
    }
    contents->goodsQueue.clear();
    co_return true;
}

// Needs at least one attach point, or the index below would wrap; Unpack's fullness test ensures
// that. The key serves as the next slot: with 3 souvenirs shown the new one goes to index 3, the
// fourth point.
void GoodsShop::Display(platform::Transform& item) {
    const std::size_t slot = std::min(static_cast<std::size_t>(goodsDictKey), attachPoint.size() - 1);
    platform::Transform* point = attachPoint[slot].Get();
    item.gameObject().SetActive(true);
    displayStack.emplace_back(&item);
    goodsDictKey += 1;
    if (point == nullptr) {
        return;
    }
    ExtensionMethods::MoveObject(item, point->position(), point, false, false, true, {}).Forget();
}

// Takes the newest souvenir, so the point it frees is the next one Display fills. Dead references
// are passed over, each lowering the key along with the stack. The result is null for an empty
// display or for an object without Goods, which goes back to the pool.
Goods* GoodsShop::GiveGoodsToVisitor() {
    while (!displayStack.empty()) {
        const platform::Ref<platform::Transform> item = displayStack.back();
        displayStack.pop_back();
        goodsDictKey = std::max(0, goodsDictKey - 1);
        if (!item) {
            continue;
        }
        if (auto* goods = item->gameObject().GetComponent<Goods>()) {
            return goods;
        }
        platform::Log::Error("Goods component not found on the object.");
        ObjectPool::Instance().ReturnObjectToPool(&item->gameObject());
        return nullptr;
    }
    return nullptr;
}

void GoodsShop::ExitGoodsShop(VisitorUnit& visitor) {
    // Taken before the pause, so the display has room again at once; an empty display gives null
    // here.
    visitor.SetEquip(true, GiveGoodsToVisitor());
    StartCoroutine(LeaveAfterPurchase(&visitor));
}

platform::Routine GoodsShop::LeaveAfterPurchase(platform::Ref<VisitorUnit> visitor) {
    co_await platform::WaitSeconds{kBuyerStaysSeconds};
    if (!visitor) {
        co_return;
    }
    if (visitor->_visitorUI) {
        visitor->_visitorUI->ExcitedEmotion();
    }
    if (building) {
        building->LeaveVisitor(*visitor);
    }
    visitor->NextOrder();
}

// Only the stock type and scene links are visited; the stacks, the key and the timer change while
// the shop runs and are left out.
void GoodsShop::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_stockType", _stockType);
    visitor.Field("countUI", countUI);
    visitor.Field("stroageStackTf", stroageStackTf);
    visitor.Field("workerStackTf", workerStackTf);
    visitor.Field("attachPoint", attachPoint);
    visitor.Field("shadow", shadow);
}
