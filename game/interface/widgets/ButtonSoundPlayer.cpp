/*
 * Plays the button sound and handles a stage map borrowed from the object pool. MoveMap takes the
 * map out and keeps a reference to it, which MapBtnOnOff(false) later uses to give it back.
 * MapAnimStart raises an animator flag that MoveMap lowers, so opening the map ends the animation.
 * Awake has to fill the two component references first; without them those steps are skipped.
 */
#include "game/interface/widgets/ButtonSoundPlayer.h"

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Sound {

namespace {

constexpr const char* kMapAnim = "MapAnim";
// The stage map's pool key.
constexpr const char* kMapKey = "UI_Map";

}  // namespace

void ButtonSoundPlayer::Awake() {
    mapanimator = gameObject().GetComponent<platform::Animator>();
    mapbtn = gameObject().GetComponent<platform::Button>();
}

void ButtonSoundPlayer::PlaySound() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
}

void ButtonSoundPlayer::MoveMap() {
    platform::GameObject* map = ObjectPool::Instance().GetObjectFromPool(kMapKey);
    if (map == nullptr) {
        platform::Log::Error("[ButtonSoundPlayer] the pool holds no stage map");
        return;
    }
    _stageSelectorUi = map;
    map->SetActive(true);
    if (mapanimator && mapanimator->GetBool(kMapAnim)) {
        mapanimator->SetBool(kMapAnim, false);
    }
}

void ButtonSoundPlayer::MapAnimStart() {
    if (mapanimator) {
        mapanimator->SetBool(kMapAnim, true);
    }
}

void ButtonSoundPlayer::MapBtnOnOff(bool on) {
    if (mapbtn) {
        mapbtn->set_interactable(on);
    }
    // The reference is not cleared after a return, so the active test keeps a map that is already
    // hidden from being returned again.
    if (!on && _stageSelectorUi && _stageSelectorUi->activeSelf()) {
        ObjectPool::Instance().ReturnObjectToPool(_stageSelectorUi.Get());
    }
}

}  // namespace TALMERIX::Sound
