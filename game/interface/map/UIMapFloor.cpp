/*
 * Plays one sound effect each time the floor's animation event fires, without waiting for the
 * sound to end.
 */
#include "game/interface/map/UIMapFloor.h"

#include "game/data/sound/SoundManager.h"

namespace TALMERIX {

void UIMapFloor::FloorSound() {
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_CollectTube).Forget();
}

}  // namespace TALMERIX
