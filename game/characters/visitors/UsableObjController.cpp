/*
 * Moves a visitor's held item onto its head, or lays it on the ground after a random delay.
 * SetTubeActive picks the direction and starts PutOn or Drop as a task that lasts until this
 * component is disabled. Both hold the item by reference and check it again after waiting, because
 * item or visitor may be gone by then.
 */
#include "game/characters/visitors/UsableObjController.h"

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/sound/SoundManager.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/maths/Random.h"

namespace {
using platform::Task;
using platform::Vector3;
using TALMERIX::TrashType;

// Where a held item sits on the head.
constexpr Vector3 kHeadOffset{0.0f, 0.16f, -0.056f};
// A leaving visitor drops its item after a delay between these.
constexpr float kDropMinSeconds = 1.0f;
constexpr float kDropMaxSeconds = 2.0f;

void PlayCollect(const Vector3& at) {
    TALMERIX::Sound::SoundManager::Instance()
        .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectTube, at)
        .Forget();
}
}  // namespace

void UsableObjController::Awake() {
    obj = gameObject().GetComponent<VisitorUnit>();
}

void UsableObjController::SetTubeActive(bool active, Trashes* equipment) {
    if (active) {
        StartTask([this, item = platform::Ref<Trashes>(equipment)] { return PutOn(item); },
                  platform::TaskLifetime::UntilDisabled)
            .Forget();
        return;
    }
    // A null item or a goods box ends here, so Drop runs only for the other kinds.
    if (equipment == nullptr || equipment->trashType() == TrashType::GoodsBox) {
        return;
    }
    const float delay = platform::Random::Shared().Range(kDropMinSeconds, kDropMaxSeconds);
    StartTask([this, item = platform::Ref<Trashes>(equipment), delay] { return Drop(item, delay); },
              platform::TaskLifetime::UntilDisabled)
        .Forget();
}

Task<void> UsableObjController::PutOn(platform::Ref<Trashes> item) {
    PlayCollect(transform().position());
    if (!item || !obj || !obj->attachPoint_Head) {
        co_return;
    }
    const platform::Ref<platform::Transform> head = obj->attachPoint_Head;
    item->transform().set_localRotation(platform::Quaternion::identity());
    // The rotation is reset a frame before the move, and both references are tested again after
    // that wait.
    co_await platform::Tasks::NextFrame();
    if (!item || !head) {
        co_return;
    }
    co_await TALMERIX::ExtensionMethods::MoveObject(item->transform(), head->position() + kHeadOffset,
                                                    head.Get(), false, false, true, kHeadOffset);
}

Task<void> UsableObjController::Drop(platform::Ref<Trashes> item, float delay) {
    for (float waited = 0.0f; waited < delay; waited += platform::Time::deltaTime()) {
        co_await platform::Tasks::NextFrame();
    }
    if (!item || !obj) {
        co_return;
    }
    // The position is read after the delay, so the item lands where the visitor is at the drop and
    // not where it was told to leave.
    const Vector3 feet = transform().position();
    PlayCollect(feet);
    obj->isEquip = false;
    // Unparenting comes before the move, so the item no longer follows the walking visitor and the
    // target below is a world position.
    item->transform().SetParent(nullptr);
    item->transform().set_rotation(platform::Quaternion::identity());
    item->Init();
    obj->SetAnim(TALMERIX::Animation::Customer::AnimState::isWalking);
    co_await platform::Tasks::NextFrame();
    if (item) {
        // Height 0 puts the item at ground level: feet at (4, 0.3, 7) give a target of (4, 0, 7).
        co_await TALMERIX::ExtensionMethods::MoveObject(item->transform(), {feet.x, 0.0f, feet.z}, nullptr,
                                                        false);
    }
}
