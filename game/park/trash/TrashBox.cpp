/*
 * Throws carried items into the box along two separate paths. The avatar's path starts in
 * OnTriggerEnter: one Run at a time takes items of one kind from the Player and waits for each to
 * land, and OnTriggerExit ends it through _cancellation. The worker's path pops a MoveWorker's
 * trashStack at a fixed pace without waiting for landings. Both paths move the item with Throw.
 * Awake has to come first, because the shadow tweens are computed from the scale it records.
 */
#include "game/park/trash/TrashBox.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/park/shadows/ShadowScale.h"
#include "game/park/trash/TrashManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX {

namespace {
using TALMERIX::Component::Players::Player;

// Seconds between two items of a worker's stack.
constexpr float kWorkerThrowSeconds = 0.075f;

void PlayThrow() {
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_TowelThrow).Forget();
}

// Decides the sound for the avatar's items; a worker's items sound whatever their kind.
bool ThrownWithSound(TrashType kind) {
    return kind == TrashType::Cup || kind == TrashType::Trash || kind == TrashType::FoodTrash;
}
}  // namespace

void TrashBox::Awake() {
    TrashManager::Instance().trashBoxes.emplace_back(this);
    if (shadow) {
        prevScale = shadow->localScale();
    }
}

bool TrashBox::Accepts(TrashType kind) const {
    return std::find(trashtype.begin(), trashtype.end(), kind) != trashtype.end();
}

// The offset is added as it stands, so the box's rotation and scale do not change it.
platform::Vector3 TrashBox::GetClearPosition() const {
    return transform().position() + _clearPosition;
}

bool TrashBox::IsAvatar(const platform::Collider& other) const {
    return other.gameObject().layer() == platform::LayerMask::NameToLayer(playerLayer) &&
           Player::IsPlayer(other.gameObject());
}

void TrashBox::ShadowBetween(platform::Vector3 from, platform::Vector3 to) {
    if (shadow) {
        ShadowScale::Between(*shadow, from, to, scaleTween);
    }
}

void TrashBox::OnTriggerEnter(platform::Collider& other) {
    if (!IsAvatar(other)) {
        return;
    }
    // Both ends derive from prevScale, not from the current scale, so repeated visits cannot make
    // the shadow grow further each time.
    ShadowBetween(prevScale, prevScale * KeyStore::MAX_SHADOW_SCALE);
    const TrashType carried = Player::Instance().GetTransportableObjectType();
    if (Accepts(carried)) {
        StartEmptying(carried);
    }
}

void TrashBox::StartEmptying(TrashType kind) {
    // Back before the last run landed its item: that run goes on instead of a second one beside it.
    if (running_ && !running_->done) {
        // The old run is still waiting for its item to land. With the flag cleared before it
        // wakes, its loop condition holds again and it takes the next item.
        running_->stop = false;
        isStop = false;
        Arm(running_);
        return;
    }
    running_ = std::make_shared<Run>();
    isStop = false;
    Arm(running_);
    StartTask([this, kind, run = running_] { return ClearTowel(kind, run); }).Forget();
}

// Ties the stop function to one run. Calling it empties _cancellation, so a second call site finds
// nothing to stop.
void TrashBox::Arm(const std::shared_ptr<Run>& run) {
    _cancellation = [this, run] {
        run->stop = true;
        isStop = true;
        // Stays last, because emptying the function destroys this lambda along with the run it
        // captured.
        _cancellation = nullptr;
    };
}

// The stop flag is read between throws, so an item in the air lands first. With three items and
// the avatar leaving during the second throw, that item lands, the loop ends and one item stays
// carried.
platform::Task<void> TrashBox::ClearTowel(TrashType kind, std::shared_ptr<Run> run) {
    Player& avatar = Player::Instance();
    while (avatar.GetObjectCount() > 0 && !run->stop) {
        if (ThrownWithSound(avatar.GetTransportableObjectType())) {
            PlayThrow();
        }
        platform::Transform* item = nullptr;
        // Nothing of the kind could be taken: the run cannot go on.
        if (!avatar.GetObject(kind, item) || item == nullptr) {
            break;
        }
        Vibration::Vibrate();
        co_await Throw(*item);
    }
    // From here StartEmptying creates a new Run instead of reviving this one.
    run->done = true;
    // A run that was stopped, or that broke off with items left, skips these closing steps.
    if (!run->stop && avatar.GetObjectCount() == 0) {
        avatar._transportation().UpdateQueue();
        SideRVUI::IncreaseHubTimer();
        if (_cancellation) {
            _cancellation();
        }
    }
}

platform::Task<void> TrashBox::Throw(platform::Transform& item) {
    return ExtensionMethods::MoveObject(item, transform().position(), &transform(), true);
}

void TrashBox::OnTriggerExit(platform::Collider& other) {
    if (other.gameObject().layer() != platform::LayerMask::NameToLayer(playerLayer)) {
        return;
    }
    if (Player::IsPlayer(other.gameObject())) {
        ShadowBetween(prevScale * KeyStore::MAX_SHADOW_SCALE, prevScale);
    }
    if (_cancellation) {
        _cancellation();
    }
}

void TrashBox::ClearAllTowel(platform::Transform& trf, MoveWorker& worker) {
    // The task outlives this call, so it holds Refs that can be tested before each item instead of
    // the plain references.
    StartTask([this, holder = platform::Ref<platform::Transform>(&trf),
               who = platform::Ref<MoveWorker>(&worker)] {
        return EmptyWorker(holder, who);
    }).Forget();
}

platform::Task<void> TrashBox::EmptyWorker(platform::Ref<platform::Transform> trf,
                                           platform::Ref<MoveWorker> worker) {
    // The run ends with the box (its task) and with the worker's return to the pool.
    while (trf && worker && worker->gameObject().activeInHierarchy() && trf->childCount() > 0 &&
           !worker->trashStack.empty()) {
        // Taken off the stack before the throw, so no later pass can pick the same item. An empty
        // entry is dropped without a throw but still costs the delay.
        platform::Ref<platform::Transform> item = worker->trashStack.back();
        worker->trashStack.pop_back();
        PlayThrow();
        if (item) {
            // Not awaited, so several items can be in the air: the fourth starts about 0.225 s
            // after the first.
            Throw(*item).Forget();
        }
        co_await platform::Tasks::Delay(kWorkerThrowSeconds);
    }
}

void TrashBox::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_clearPosition", _clearPosition);
    visitor.Field("trashtype", trashtype);
    visitor.Field("playerLayer", playerLayer);
    visitor.Field("shadow", shadow);
}

}  // namespace TALMERIX
