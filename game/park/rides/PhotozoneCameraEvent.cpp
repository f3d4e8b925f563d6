/*
 * Turns the camera animation's events into actions on the avatar, the flash and the photo zone.
 */
#include "game/park/rides/PhotozoneCameraEvent.h"

#include "game/characters/avatar/Player.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/rides/PhotoZone.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

void PhotozoneCameraEvent::OnEnable() {
    if (photozone) {
        // Started on the photo zone, so the routine belongs to the zone and not to this camera
        // object.
        photozone->StartCoroutine(photozone->SupporterOn(true));
    }
}

void PhotozoneCameraEvent::PlayerAnim() {
    auto* avatar = TALMERIX::Component::Players::Player::Existing();
    if (!avatar) {
        return;
    }
    // Resets the animator so the photo pose starts afresh.
    if (avatar->anim) {
        avatar->anim->Rebind();
    }
    avatar->SetAnim(TALMERIX::Component::Players::AnimState::isTakePhoto);
}

void PhotozoneCameraEvent::TakePicture() {
    if (!cameraParticle) {
        return;
    }
    // Stop and Clear remove what is left of an earlier flash, so each picture starts with an empty
    // effect.
    cameraParticle->Stop();
    cameraParticle->Clear();
    cameraParticle->Play();
    Sound::SoundManager::Instance()
        .PlaySFXOneShot(Sound::SFX::SE_PhotoZoneSound, cameraParticle->transform().position())
        .Forget();
}

void PhotozoneCameraEvent::Exit() {
    if (photozone) {
        // Repeated events do no harm: ExitVisitors skips visitors already leaving.
        photozone->ExitVisitors();
    }
}

void PhotozoneCameraEvent::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("cameraParticle", cameraParticle);
    visitor.Field("photozone", photozone);
}

}  // namespace TALMERIX
