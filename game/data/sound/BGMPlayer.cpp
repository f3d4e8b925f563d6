/*
 * Casts the user's selected stage directly to a music id, so stage and BGM values must line up;
 * nothing awaits the task.
 */
#include "game/data/sound/BGMPlayer.h"

#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"

void BGMPlayer::Start() {
    SetBGM();
}

void BGMPlayer::SetBGM() {
    const auto stage = TALMERIX::DB::DataManager::user.SelectedStage;
    TALMERIX::Sound::SoundManager::Instance().PlayBGM(static_cast<TALMERIX::Sound::BGM>(stage)).Forget();
}
