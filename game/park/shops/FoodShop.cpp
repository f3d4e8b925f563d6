#include "game/park/shops/FoodShop.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/stacks/Trashes.h"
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
    if (other.gameObject().layer() != platform::LayerMask::NameToLayer("Worker")) {
        time = 0.0f;
    }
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
    if (time < createSpanNPicupSpan) {
        return;
    }
    Trashes* food = nullptr;
    while (!waiting.empty() && food == nullptr) {
        food = waiting.back().Get();
        waiting.pop_back();
        // A food already handed out is dropped from the counter.
        if (food != nullptr && food->isCarriage) {
            food = nullptr;
        }
    }
    if (food == nullptr) {
        return;
    }
    food->isCarriage = true;
    food->ColOnOff(false);
    if (!avatar.PickUpObject(snackShop->foodType, food->transform())) {
        food->isCarriage = false;
        waiting.emplace_back(food);
        return;
    }
    TALMERIX::Sound::SoundManager::Instance()
        .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectTube, avatar.transform().position())
        .Forget();
    avatar.SetAnimState();
    time = 0.0f;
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
