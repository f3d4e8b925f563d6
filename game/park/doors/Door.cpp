/*
 * Swings a door open when a player or worker enters its trigger and shuts it once nobody on that
 * layer is near. OnTriggerEnter picks the side and starts the turn; when the turn ends, CloseCheck
 * polls with a sphere until it finds nobody and then turns the door back. The object's layer is
 * DoorOpen from opening until closing.
 */
#include "game/park/doors/Door.h"

#include "game/data/sound/SoundManager.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

namespace {
void Play(Sound::SFX sfx, platform::Vector3 at) {
    Sound::SoundManager::Instance().PlaySFXOneShot(sfx, at).Forget();
}
}  // namespace

// The sign of the dot product picks the side: with forward (0, 0, 1), an opener at (1, 0, 2) gives
// about 0.89 and so +120 degrees, one at (1, 0, -2) gives -120.
float Door::OpenAngle(platform::Vector3 forward, platform::Vector3 direction) {
    const float d = platform::Vector3::Dot(forward, direction.normalized());
    if (d == 0.0f) {
        return 0.0f;
    }
    return d > 0.0f ? kOpenAngle : -kOpenAngle;
}

void Door::OnTriggerEnter(platform::Collider& other) {
    const int layer = other.gameObject().layer();
    if (layer != platform::LayerMask::NameToLayer("Player") &&
        layer != platform::LayerMask::NameToLayer("Worker")) {
        return;
    }
    const int mask = static_cast<int>(platform::LayerMask::BitOf(layer));
    Play(Sound::SFX::SE_Door_v2, transform().position());
    const float angle =
        OpenAngle(transform().forward(), other.transform().position() - transform().position());
    if (angle == 0.0f) {
        return;
    }
    gameObject().set_layer(platform::LayerMask::NameToLayer("DoorOpen"));
    platform::Tweens::DOLocalRotate(transform(), {0.0f, angle, 0.0f}, kTurnSeconds)
        .SetEase(platform::Ease::Linear)
        .SetLink(&gameObject())
        .OnComplete([this, mask] {
            // An earlier check may still run when the door is triggered again; two at once would
            // both add to `elapsedTime`.
            StopCoroutine(ie);
            ie = StartCoroutine(CloseCheck(mask));
        });
}

platform::Routine Door::CloseCheck(int mask) {
    while (true) {
        co_await platform::NextFrame{};
        elapsedTime += platform::Time::deltaTime();
        if (elapsedTime < detectionInterval) {
            continue;
        }
        elapsedTime = 0.0f;
        // Drops the hits of the last look, since a look fills just as many entries as it finds.
        colliders.fill(nullptr);
        if (platform::Physics::OverlapSphereNonAlloc(transform().position(), searchRadius, colliders, mask) >
            0) {
            continue;
        }
        gameObject().set_layer(platform::LayerMask::NameToLayer("Door"));
        Play(Sound::SFX::SE_DoorClose_v1, transform().position());
        platform::Tweens::DOLocalRotate(transform(), {}, kTurnSeconds)
            .SetEase(platform::Ease::Linear)
            .SetLink(&gameObject());
        co_return;
    }
}

}  // namespace TALMERIX
