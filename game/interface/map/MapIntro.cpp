/*
 * Starts the map's opening wave: image, sound and animation together. Init stores the target
 * transform and calls Play; ShowContents and Hide come later, as animation events, to switch the
 * contents on and the wave image off.
 */
#include "game/interface/map/MapIntro.h"

#include "game/data/sound/SoundManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

void MapIntro::Init(platform::Transform* parent) {
    parentTrf = parent;
    Play();
}

void MapIntro::Play() {
    if (introImage) {
        introImage->set_enabled(true);
    }
    // The sound is not waited for, so it runs alongside the animation.
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    if (animator) {
        animator->Play("WaterWave_birth");
    }
}

void MapIntro::ShowContents() {
    if (parentTrf) {
        parentTrf->gameObject().SetActive(true);
    }
}

void MapIntro::Hide() {
    if (introImage) {
        introImage->set_enabled(false);
    }
}

void MapIntro::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("animator", animator);
    visitor.Field("introImage", introImage);
    visitor.Field("parentTrf", parentTrf);
}
