/*
 * Opens and closes the plaza offer as the avatar enters and leaves. Entering starts the handler's
 * button check and grows the canvas; leaving stops the check and shrinks it. CanvasTurnOn is also
 * what the handler calls after a grant, so both share the one scale tween.
 */
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"

#include "game/characters/avatar/Player.h"
#include "game/interface/rewards/AdBuff.h"
#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "platform/render/cameras/Camera.h"
#include "platform/tween/Tweens.h"

using TALMERIX::Component::Players::Player;

void MainPlaceTriggerController::Awake() {
    if (rvCanvas) {
        if (platform::Camera* camera = platform::Camera::main()) {
            rvCanvas->set_worldCamera(camera);
        }
    }
}

void MainPlaceTriggerController::OnTriggerEnter(platform::Collider& other) {
    if (!Player::IsPlayer(other.gameObject()) || TALMERIX::AdBuff::Instance().IsBuffActive) {
        return;
    }
    if (RVHandler) {
        RVHandler->RayCastOnOff(true);
    }
    CanvasTurnOn(true);
}

void MainPlaceTriggerController::OnTriggerExit(platform::Collider& other) {
    // Unlike entering, leaving does not ask about the boost: one may have started while the avatar
    // stood inside, and the check must still stop.
    if (!Player::IsPlayer(other.gameObject())) {
        return;
    }
    if (RVHandler) {
        RVHandler->RayCastOnOff(false);
    }
    CanvasTurnOn(false);
}

void MainPlaceTriggerController::CanvasTurnOn(bool turnOn) {
    if (!rvCanvas) {
        return;
    }
    // Re-entering during the half-second shrink must end that tween first, or it would work
    // against the growth and then disable the canvas just shown.
    if (scaleTween.IsActive()) {
        scaleTween.Kill();
    }
    platform::Transform& shown = rvCanvas->transform();
    if (turnOn) {
        rvCanvas->set_enabled(true);
        shown.set_localScale(platform::Vector3::zero());
        scaleTween = platform::Tweens::DOScale(shown, maxScale, 0.5f).SetEase(platform::Ease::OutBounce);
        return;
    }
    // The canvas stays enabled until the shrink completes, so the animation is visible. The
    // callback holds its own Ref in case the canvas is destroyed meanwhile.
    const platform::Ref<platform::Canvas> canvas = rvCanvas;
    scaleTween = platform::Tweens::DOScale(shown, platform::Vector3::zero(), 0.5f)
                     .SetEase(platform::Ease::InBounce)
                     .OnComplete([canvas] {
                         if (canvas) {
                             canvas->set_enabled(false);
                         }
                     });
}

void MainPlaceTriggerController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("RVHandler", RVHandler);
    visitor.Field("rvCanvas", rvCanvas);
}
