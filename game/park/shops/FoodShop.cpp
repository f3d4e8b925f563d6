/*
 * Hands food from a snack counter's stack to the avatar or a serving worker staying in the
 * trigger. Each stay contact is routed by who it is; the receiver's limits are checked first, then
 * the shared timer advances, and HandOver takes a food once the span is reached. A hand-over, an
 * empty counter, a carrier's exit or a foreign collider sets the timer back to zero.
 */
#include "game/park/shops/FoodShop.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/workers/ServeWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/shops/SnackShop.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace {
using TALMERIX::TrashType;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Stackable::Trashes;
using TALMERIX::Component::Worker::ServeWorker;

// Empty hands or either food will do; an avatar carrying anything else gets nothing.
bool TakesFood(TrashType carried) {
    return carried == TrashType::None || carried == TrashType::FoodA || carried == TrashType::FoodB;
}
}  // namespace

void FoodShop::OnTriggerStay(platform::Collider& other) {
    if (!snackShop) {
        return;
    }
    if (Player::IsPlayer(other.gameObject())) {
        GiveToAvatar();
        return;
    }
    if (other.gameObject().layer() == platform::LayerMask::NameToLayer("Worker")) {
        GiveToWorker(other.gameObject().GetComponent<ServeWorker>());
        return;
    }
    time = 0.0f;
}

void FoodShop::GiveToWorker(ServeWorker* worker) {
    if (snackShop->storageStack.empty()) {
        time = 0.0f;
        return;
    }
    // Returns without touching the timer, so a worker who is passing or fetches another kind does
    // not reset someone else's wait.
    if (worker == nullptr || worker->currentType != snackShop->foodType || worker->moving) {
        return;
    }
    const auto [foodA, foodB] = TALMERIX::WorkerManager::Instance().FoodOrdersCounts();
    const int open = snackShop->foodType == TrashType::FoodA   ? foodA
                     : snackShop->foodType == TrashType::FoodB ? foodB
                                                               : 0;
    if (open == 0) {
        if (worker->CarriedCount() > 0) {
            worker->ClearIdleState();
        }
        return;
    }
    // The lower of the two limits decides: with room for 4 and 2 open orders the worker stops at
    // 2.
    const auto enough = [worker, open] {
        return worker->CarriedCount() >= worker->carriageMaxCount || worker->CarriedCount() >= open;
    };
    if (enough()) {
        return;
    }
    time += platform::Time::deltaTime();
    Trashes* food = HandOver(worker->transform().position());
    if (food == nullptr) {
        return;
    }
    worker->pickObj = &food->transform();
    worker->GetObject(snackShop->foodType, *food);
    // Tested again after the pick-up, so the worker sets off with the food that fills it and not
    // on a later contact.
    if (enough()) {
        worker->ServingToTable();
    }
}

Trashes* FoodShop::HandOver(platform::Vector3 receiver) {
    if (time < createSpanNPicupSpan) {
        return nullptr;
    }
    auto& waiting = snackShop->storageStack;
    Trashes* food = nullptr;
    // Dead references and foods already marked carried are popped on the way, so a call can empty
    // the stack and still return none.
    while (!waiting.empty() && food == nullptr) {
        food = waiting.back().Get();
        waiting.pop_back();
        // A food already handed out is dropped from the counter.
        if (food != nullptr && food->isCarriage) {
            food = nullptr;
        }
    }
    if (food == nullptr) {
        return nullptr;
    }
    // Marked before the receiver has accepted it, so a caller whose receiver refuses must clear
    // the mark, as GiveToAvatar does.
    food->isCarriage = true;
    food->ColOnOff(false);
    TALMERIX::Sound::SoundManager::Instance()
        .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectTube, receiver)
        .Forget();
    time = 0.0f;
    return food;
}

void FoodShop::GiveToAvatar() {
    auto& waiting = snackShop->storageStack;
    if (waiting.empty()) {
        time = 0.0f;
        return;
    }
    Player& avatar = Player::Instance();
    const int carried = avatar.GetObjectCount();
    const TrashType kind = carried == 0 ? TrashType::None : avatar.GetTransportableObjectType();
    if (carried >= avatar._transportation().MaxCount || !TakesFood(kind)) {
        return;
    }
    time += platform::Time::deltaTime();
    Trashes* food = HandOver(avatar.transform().position());
    if (food == nullptr) {
        return;
    }
    // A refused food goes back on top, unmarked so that HandOver does not drop it next time. The
    // timer has already restarted, so the next try comes a full span later.
    if (!avatar.PickUpObject(snackShop->foodType, food->transform())) {
        food->isCarriage = false;
        waiting.emplace_back(food);
        return;
    }
    avatar.SetAnimState();
}

void FoodShop::OnTriggerExit(platform::Collider& other) {
    if (Player::IsPlayer(other.gameObject()) ||
        other.gameObject().layer() == platform::LayerMask::NameToLayer("Worker")) {
        time = 0.0f;
    }
}

void FoodShop::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("PickupTablePoint", PickupTablePoint);
    visitor.Field("snackShop", snackShop);
}
