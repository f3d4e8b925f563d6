/*
 * Runs the supply side of the goods shops as a loop that makes boxes and a set of volume callbacks
 * that give them away. A new box waits in `goodsBox` until `SetPosition` moves it onto
 * `storageStack`, and the loop makes no other while one is pending or the slots are full. Taking a
 * box shortens the stack, which lets the loop go on. `StartGoodsShop` must run before boxes
 * appear, and disabling the hub cancels the loop until it is called again.
 */
#include "game/park/shops/GoodsStorageTrigger.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/DeliveryWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/shadows/ShadowScale.h"
#include "game/park/shops/GoodsBox.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/ShopItem.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX::Component {

namespace {
using TALMERIX::Component::Players::Player;
using TALMERIX::Sound::SFX;

void Play(SFX sfx, platform::Vector3 at) {
    Sound::SoundManager::Instance().PlaySFXOneShot(sfx, at).Forget();
}
}  // namespace

void GoodsStorageTrigger::StartGoodsShop() {
    // The reference points into the manager's own entry, so the assignment below registers the hub
    // there. A hub already registered for this kind keeps its place.
    platform::Ref<GoodsStorageTrigger>& registered = WorkerManager::Instance().GoodsStorages[trashType];
    if (!registered) {
        registered = this;
    }
    // Enter and exit tweens both compute their ends from this scale, so it is read before they
    // run.
    if (shadow) {
        prevScale = shadow->localScale();
    }
    for (const platform::Ref<platform::GameObject>& made : generateList) {
        if (made) {
            ObjectPool::Instance().ReturnObjectToPool(made.Get());
        }
    }
    generateList.clear();
    storageStack.clear();
    goodsBox = {};
    if (animator) {
        animator->set_enabled(true);
    }
    // A loop from an earlier start is cancelled first; otherwise two loops would fill the same
    // `goodsBox`.
    StopMaking();
    cts = std::make_unique<platform::CancellationTokenSource>();
    StartTask([this, token = cts->Token()] { return MakeBoxes(token); }).Forget();
}

// Resetting the source makes a second call do nothing, so restart and disable can both call it.
void GoodsStorageTrigger::StopMaking() {
    if (cts) {
        cts->Cancel();
        cts.reset();
    }
}

void GoodsStorageTrigger::OnDisable() {
    StopMaking();
}

platform::Task<void> GoodsStorageTrigger::MakeBoxes(platform::CancellationToken token) {
    while (!ExtensionMethods::isCancel) {
        // A box still on its way down through the animation is counted before the next one is made. With room
        // already there the box comes at once, not a frame later.
        const auto room = [this] { return !goodsBox && storageStack.size() < goodsCreatePos.size(); };
        if (!room()) {
            co_await platform::Tasks::WaitUntil(room, token);
        }
        // The flag can change during the wait above, so it is read again before a box is made.
        if (ExtensionMethods::isCancel) {
            co_return;
        }
        MakeBox();
        if (goodsBox && animator) {
            goodsBox->transform().SetParent(&animator->transform(), false);
            goodsBox->transform().set_localPosition({});
            goodsBox->transform().set_localRotation(platform::Quaternion::identity());
            // Start time 0 replays the clip from its beginning for each box. The box stays pending
            // until `SetPosition` is called, which keeps the loop from making the next one.
            animator->Play("AttractionPlay", -1, 0.0f);
        } else {
            // Also reached when no box could be made; `SetPosition` then returns at its empty
            // `goodsBox` check, and the loop tries again after the delay.
            SetPosition();
        }
        // Even with a `createSpan` of 0, a frame passes between two rounds.
        co_await platform::Tasks::NextFrame(token);
        co_await platform::Tasks::Delay(static_cast<float>(createSpan), platform::DelayType::DeltaTime,
                                        token);
    }
}

void GoodsStorageTrigger::MakeBox() {
    Trashes* box = ShopItem::TakeGrowing(key, "The goods storage " + gameObject().name());
    if (box == nullptr) {
        return;
    }
    platform::GameObject* object = &box->gameObject();
    if (auto* collider = object->GetComponent<platform::BoxCollider>()) {
        collider->set_size(tmpBoxColliderSize);
    }
    goodsBox = box;
    box->set_trashType(trashType);
    Play(SFX::SE_TowelThrow, transform().position());
    // The kind doubles as the index of the box's mesh. A kind beyond the list gives no mesh, and
    // then no contents are initialised either.
    const auto look = static_cast<std::size_t>(trashType);
    platform::MeshRenderer* mesh =
        look < box->_meshRenderer.size() ? box->_meshRenderer[look].Get() : nullptr;
    if (mesh) {
        mesh->gameObject().SetActive(true);
    }
    box->isCarriage = false;
    box->ColOnOff(false);
    if (auto* contents = mesh ? mesh->gameObject().GetComponent<GoodsBox>() : nullptr) {
        contents->Init();
    }
}

// A stage listing only the second and third shops gives `GoodsShop_02`. A stage without a record,
// or with none of the three, falls back to `GoodsShop_01`.
FacilityKeys GoodsStorageTrigger::FirstGoodsShop() {
    const auto stage = GameInfo::StageSettingInfo.find(DB::DataManager::user.SelectedStage);
    for (const FacilityKeys key :
         {FacilityKeys::GoodsShop_01, FacilityKeys::GoodsShop_02, FacilityKeys::GoodsShop_03}) {
        if (stage != GameInfo::StageSettingInfo.end() && stage->second.FacilityInfo.count(key) > 0) {
            return key;
        }
    }
    return FacilityKeys::GoodsShop_01;
}

// While the first shop is locked or has no record, the box stays in `goodsBox` and nothing is
// logged.
void GoodsStorageTrigger::SetPosition() {
    const DB::BuildingData* firstShop = FacilityRecord(FirstGoodsShop());
    if (!firstShop || firstShop->Islocked() || !goodsBox) {
        return;
    }
    // The stack size before the push is the index of the next free slot: with two boxes stored,
    // the new one goes to slot 2, the third.
    const std::size_t slot = storageStack.size();
    if (slot >= goodsCreatePos.size() || !goodsCreatePos[slot]) {
        platform::Log::Error("The goods storage " + gameObject().name() + " has no free slot for its box");
        return;
    }
    platform::Transform& box = goodsBox->transform();
    box.SetParent(goodsCreatePos[slot].Get(), false);
    box.set_localPosition({});
    box.set_localRotation(platform::Quaternion::identity());
    generateList.emplace_back(&box.gameObject());
    storageStack.push_back(goodsBox);
    // Emptying `goodsBox` only after the push keeps the box counted throughout, and tells the loop
    // that it may make another.
    goodsBox = {};
}

::GoodsShop* GoodsStorageTrigger::GetStorageMinHub(const GoodsStorageTrigger& storage) {
    ::GoodsShop* least = nullptr;
    for (const platform::Ref<::GoodsShop>& shop : storage.goodsShopList) {
        if (!shop || shop->Level() < 0) {
            continue;
        }
        // The strict comparison keeps the earlier shop on a tie: stacks of 3, 1 and 1 give the
        // second shop. Without an unlocked shop the result is null.
        if (least == nullptr || shop->storageStack.size() < least->storageStack.size()) {
            least = shop.Get();
        }
    }
    return least;
}

int GoodsStorageTrigger::GetNeedDeliveryCounts(const GoodsStorageTrigger& storage) {
    int need = 0;
    for (const platform::Ref<::GoodsShop>& shop : storage.goodsShopList) {
        if (shop && shop->Level() >= 0) {
            // The size is cast before subtracting, so the sum stays signed. Shops holding 4 of 6
            // and 6 of 6 give a need of 2. Boxes still being carried are not subtracted.
            need += shop->MaxGoodsBoxCount - static_cast<int>(shop->storageStack.size());
        }
    }
    return need;
}

// Entries whose box has vanished are dropped for good on the way to a live one, which also frees
// their slots.
GoodsStorageTrigger::Trashes* GoodsStorageTrigger::PopBox() {
    while (!storageStack.empty()) {
        platform::Ref<Trashes> top = storageStack.back();
        storageStack.pop_back();
        if (top) {
            return top.Get();
        }
    }
    return nullptr;
}

bool GoodsStorageTrigger::TimerDue(const platform::GameObject& object) {
    // An object not seen before starts at 0, so a carrier arriving through a forwarding volume
    // needs no enter call here.
    float& stood = objTime[object.GetInstanceID()];
    // The check comes before the step is added: with a span of 0.5 and steps of 0.25, two calls
    // count and the third is due. Time beyond the span is not carried over.
    if (stood >= stackSpan) {
        stood = 0.0f;
        return true;
    }
    stood += platform::Time::deltaTime();
    return false;
}

void GoodsStorageTrigger::OnTriggerStayFunc(platform::Collider& other) {
    // The empty check comes first, so standing at an empty storage earns no time. A due timer
    // restarts even if the carrier then takes nothing.
    if (storageStack.empty() || !TimerDue(other.gameObject())) {
        return;
    }
    if (Player::IsPlayer(other.gameObject())) {
        HandToAvatar();
    } else if (other.gameObject().layer() == platform::LayerMask::NameToLayer("Worker")) {
        HandToWorker(other.gameObject().GetComponent<DeliveryWorker>());
    }
}

GoodsStorageTrigger::Trashes* GoodsStorageTrigger::HandOutBox() {
    Trashes* box = PopBox();
    // The caller has already turned away an empty stack, so this is reached when every entry left
    // had vanished.
    if (box == nullptr) {
        platform::Log::Error("OnTriggerStay: GetTrash()가 null을 반환함");
        return nullptr;
    }
    box->isCarriage = true;
    box->ColOnOff(false);
    return box;
}

void GoodsStorageTrigger::HandToWorker(DeliveryWorker* worker) {
    const bool takes = worker != nullptr && worker->deliveryState != DeliveryState::DeliveryService &&
                       worker->CarriedCount() < worker->carriageMaxCount &&
                       worker->currentType == trashType && !worker->moving;
    if (!takes) {
        return;
    }
    Trashes* box = HandOutBox();
    if (box == nullptr) {
        return;
    }
    worker->currentType = trashType;
    worker->GetObject(trashType, *box);
    const int need = GetNeedDeliveryCounts(*this);
    const int carried = worker->CarriedCount();
    // The worker leaves when full or when its load equals the shops' need. With a maximum of 3, it
    // leaves with 3 if the need is 5, and with 2 if the need is 2.
    if (carried == worker->carriageMaxCount || (need < worker->carriageMaxCount && carried == need)) {
        worker->DeliverSevice();
    }
}

void GoodsStorageTrigger::HandToAvatar() {
    Player& avatar = Player::Instance();
    const int carried = avatar.GetObjectCount();
    // Empty-handed, the avatar takes any kind; otherwise the kind must match and the load stay
    // below `maxStackSize`, so with 3 it takes the third box but no fourth.
    const bool takes =
        carried == 0 || (avatar.GetTransportableObjectType() == trashType && carried < maxStackSize);
    if (!takes) {
        return;
    }
    Trashes* box = HandOutBox();
    if (box == nullptr) {
        return;
    }
    // A refused box goes back on top, where it was just popped from, so the order of boxes and
    // slots is unchanged.
    if (!avatar.PickUpObject(trashType, box->transform())) {
        box->isCarriage = false;
        storageStack.emplace_back(box);
        return;
    }
    Play(SFX::SE_CollectTube, avatar.transform().position());
    avatar.SetAnimState();
}

void GoodsStorageTrigger::OnTriggerEnter(platform::Collider& other) {
    // An entry already present keeps its time; it is the exit that sets it back to 0.
    objTime.try_emplace(other.gameObject().GetInstanceID(), 0.0f);
    if (Player::IsPlayer(other.gameObject()) && shadow) {
        ShadowScale::Between(*shadow, prevScale, prevScale * KeyStore::MAX_SHADOW_SCALE, scaleTween);
    }
}

void GoodsStorageTrigger::OnTriggerStay(platform::Collider& other) {
    OnTriggerStayFunc(other);
}

void GoodsStorageTrigger::OnTriggerExit(platform::Collider& other) {
    objTime[other.gameObject().GetInstanceID()] = 0.0f;
    if (animator) {
        return;
    }
    if (Player::IsPlayer(other.gameObject()) && shadow) {
        ShadowScale::Between(*shadow, prevScale * KeyStore::MAX_SHADOW_SCALE, prevScale, scaleTween);
    }
    OnTriggerExitFunc(other);
}

// Whoever leaves, each live box on the list gets the smaller size, including those still on their
// slots. Clearing the list means a box is resized once per placement.
void GoodsStorageTrigger::OnTriggerExitFunc(platform::Collider& /*other*/) {
    for (const platform::Ref<platform::GameObject>& made : generateList) {
        if (!made) {
            continue;
        }
        if (auto* collider = made->GetComponent<platform::BoxCollider>()) {
            collider->set_size(prevBoxColliderSize);
        }
    }
    generateList.clear();
}

// Fields not listed here, such as `maxStackSize`, `key` and the collider sizes, keep their header
// defaults unless code sets them.
void GoodsStorageTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("goodsCreatePos", goodsCreatePos);
    visitor.Field("trashType", trashType);
    visitor.Field("createSpan", createSpan);
    visitor.Field("stackSpan", stackSpan);
    visitor.Field("shadow", shadow);
    visitor.Field("animator", animator);
}

}  // namespace TALMERIX::Component
