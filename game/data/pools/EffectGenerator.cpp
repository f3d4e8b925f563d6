/*
 * Shows pooled one-shot effects at a world position. Each method takes a copy by its key, places
 * it, activates it and books its delayed return, so the caller has nothing to keep or give back.
 * When the pool has no copy to offer, the call ends there, without a sound.
 */
#include "game/data/pools/EffectGenerator.h"

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/objects/GameObject.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

namespace {

// Shows the first child of an effect, its visible part.
void ShowFirstChild(GameObject& effect) {
    if (effect.transform().childCount() > 0) {
        effect.transform().GetChild(0)->gameObject().SetActive(true);
    }
}

void PlayCompleteSound(Vector3 position) {
    TALMERIX::Sound::SoundManager::Instance()
        .PlaySFXOneShot(TALMERIX::Sound::SFX::CleaningCompleteSE, position)
        .Forget();
}

}  // namespace

void EffectGenerator::MaintenanceCompleteEffect(Vector3 position) {
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* effect = pool.GetObjectFromPool(KeyStore::MAINTENANCE_COMPLETE_EFFECT);
    if (effect == nullptr) {
        return;
    }
    effect->transform().set_position(position);
    effect->SetActive(true);
    // A reused copy keeps the child states of its last use, so all children are hidden before the
    // first is shown again.
    for (Transform* child : effect->transform().children()) {
        child->gameObject().SetActive(false);
    }
    ShowFirstChild(*effect);
    PlayCompleteSound(position);
    pool.ReturnObjectToPool(effect, 2.0f);
}

void EffectGenerator::SpeedUpEffect(Vector3 position) {
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* effect = pool.GetObjectFromPool(KeyStore::SPEED_UP_EFFECT);
    if (effect == nullptr) {
        return;
    }
    // Position and scale are written on each use, because the give-back resets neither; the sound
    // plays at the position without the lift.
    effect->transform().set_position(position + Vector3::up() * 1.5f);
    effect->transform().set_localScale(Vector3::one() * 0.8f);
    effect->SetActive(true);
    ShowFirstChild(*effect);
    PlayCompleteSound(position);
    pool.ReturnObjectToPool(effect, 2.0f);
}

void EffectGenerator::ItemDust(Vector3 position) {
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* effect = pool.GetObjectFromPool(KeyStore::ITEM_DUST);
    if (effect == nullptr) {
        return;
    }
    // Out of its container the copy has no parent, so a local scale of one is its world scale too.
    // The give-back puts it under the container again.
    effect->transform().SetParent(nullptr);
    effect->transform().set_position(position + Vector3::up() * 0.3f);
    effect->transform().set_localScale(Vector3::one());
    effect->SetActive(true);
    pool.ReturnObjectToPool(effect, 1.5f);
}
