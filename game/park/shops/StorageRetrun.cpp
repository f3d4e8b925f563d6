/*
 * Takes goods boxes off the avatar one by one while it stands in the trigger, and moves each to
 * this point. Entering starts a task that shares a stop flag with `_cancellation`; leaving the
 * trigger, entering again or handing over the last box calls `_cancellation`, which raises that
 * flag. The task reads the flag between boxes, so a box already on its way still arrives.
 */
#include "game/park/shops/StorageRetrun.h"

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/facilities/Building.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace {
using TALMERIX::Component::Players::Player;

// Seconds between two dropped boxes, and how far below the drop-off the avatar looks.
constexpr float kDropSeconds = 0.075f;
constexpr float kLookDepth = 5.0f;
}  // namespace

bool StorageRetrun::OnAvatarLayer(const platform::Collider& other) const {
    return other.gameObject().layer() == platform::LayerMask::NameToLayer(player);
}

void StorageRetrun::OnTriggerEnter(platform::Collider& other) {
    if (!OnAvatarLayer(other) || !Player::IsPlayer(other.gameObject())) {
        return;
    }
    Player& avatar = Player::Instance();
    // Loads other than goods are left alone, even when the avatar is carrying something.
    if (!avatar._isCarriage || !avatar.objShaker || !avatar.objShaker->isGoods) {
        return;
    }
    const platform::Vector3 below = transform().position() - platform::Vector3{0.0f, kLookDepth, 0.0f};
    other.transform().LookAt(
        TALMERIX::Component::GameObjects::Buildings::Building::TargetNavigationPosition(below));
    if (_cancellation) {
        _cancellation();
    }
    auto stop = std::make_shared<bool>(false);
    isStop = false;
    // Clearing the member comes last because it destroys this closure together with its captured
    // `stop`.
    _cancellation = [this, stop] {
        *stop = true;
        isStop = true;
        _cancellation = nullptr;
    };
    StartTask([this, stop] { return DropOff(stop); }).Forget();
}

platform::Task<void> StorageRetrun::DropOff(std::shared_ptr<bool> stop) {
    Player& avatar = Player::Instance();
    while (avatar.GetObjectCount() > 0 && !*stop) {
        TALMERIX::Sound::SoundManager::Instance()
            .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectTube)
            .Forget();
        platform::Transform* item = nullptr;
        if (!avatar.GetObject(avatar.GetTransportableObjectType(), item) || item == nullptr) {
            break;
        }
        TALMERIX::ExtensionMethods::MoveObject(*item, transform().position(), &transform(), true).Forget();
        avatar._transportation().UpdateQueue();
        co_await platform::Tasks::Delay(kDropSeconds);
    }
    // A stopped run must not call `_cancellation`, which may by now belong to a newer run. A run
    // that broke off with boxes left keeps it set until the next exit or entry.
    if (!*stop && avatar.GetObjectCount() == 0 && _cancellation) {
        _cancellation();
    }
}

void StorageRetrun::OnTriggerExit(platform::Collider& other) {
    if (OnAvatarLayer(other) && _cancellation) {
        _cancellation();
    }
}

void StorageRetrun::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("player", player);
}
