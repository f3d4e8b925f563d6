/*
 * Shows a small icon that stays with the avatar. Start gathers the canvas camera, the avatar, the
 * offset and the pictures, then hides the icon. SetIcon and SetIconForDance choose the picture and
 * go through IconOnOff, which pops it in and starts a routine that places it frame by frame.
 * follow_ holds that routine, and it is stopped before another starts, so two never compete over
 * the position.
 */
#include "game/interface/hud/CanvasSetCam.h"

#include "game/characters/avatar/Player.h"
#include "game/data/components/MainCamera.h"
#include "game/interface/ProductionManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/render/cameras/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace TALMERIX::Component::UI {

using platform::Vector3;

void CanvasSetCam::Start() {
    if (iconImg) {
        iconImg->gameObject().SetActive(false);
    }
    canvas = gameObject().GetComponent<platform::Canvas>();
    if (canvas) {
        canvas->set_worldCamera(platform::Camera::main());
    }
    if (auto* avatar = Players::Player::Existing()) {
        _followTargetTransform = &avatar->transform();
        // Measured once from where the two stand at the start, plus half a unit: an icon 3 above
        // the avatar is kept 3.5 above it.
        disToTarget = transform().position() - avatar->transform().position() + Vector3(0.0f, 0.5f, 0.0f);
    }
    iconDic = {{PlayerIconType::Happy, happy_icon}, {PlayerIconType::Max, max_icon}};
    IconOnOff(false);
}

void CanvasSetCam::IconOnOff(bool on) {
    if (!iconImg) {
        return;
    }
    platform::Transform& icon = iconImg->transform();
    // Must come before Follow, whose routine ends at once if it finds the icon inactive.
    iconImg->gameObject().SetActive(on);
    icon.set_localScale(Vector3::zero());
    // A pop still running from an earlier call would keep changing the scale just set to zero.
    platform::Tweens::Kill(icon);
    if (!on) {
        StopCoroutine(follow_);
        return;
    }
    platform::Tweens::DOScale(icon, 1.0f, 0.5f).SetEase(platform::Ease::OutCubic).SetLink(&gameObject());
    Follow(false);
}

void CanvasSetCam::SetIcon(PlayerIconType type) {
    // A kind without an entry keeps the present picture, but the icon is still shown.
    if (const auto picture = iconDic.find(type); picture != iconDic.end() && iconImg) {
        iconImg->set_sprite(picture->second);
    }
    IconOnOff(true);
}

void CanvasSetCam::SetIconForDance(PlayerIconType type) {
    SetIcon(type);
    // SetIcon has just started the ordinary follow, and this replaces it. In the other order the
    // dance would be overridden.
    Follow(true);
}

void CanvasSetCam::UpdateIconTransform(const Vector3& offset) {
    // Without an avatar the icon stays in place but still turns with the camera.
    if (_followTargetTransform) {
        transform().set_position(_followTargetTransform->position() + offset);
    }
    if (Vector3 forward; CameraForward(forward)) {
        transform().set_rotation(look_(forward));
    }
}

void CanvasSetCam::AdjustIconHeight() {
    const auto* director = ProductionManager::Existing();
    if (director == nullptr || !director->mainCamera) {
        return;
    }
    float pitch = director->mainCamera->transform().eulerAngles().x;
    // Angles above 180 are turned into negative ones, so 350 becomes -10 and lowers the icon
    // instead of raising it by 28 units.
    if (pitch > 180.0f) {
        pitch -= 360.0f;
    }
    // Adds to the present height, so UpdateIconTransform must set the position afresh each frame,
    // or the rise would pile up. A pitch of 50 adds 4 units, which outweighs the drop of 2.75.
    transform().set_position(transform().position() + Vector3(0.0f, kDanceRisePerDegree * pitch, 0.0f));
}

bool CanvasSetCam::IconShown() const {
    return iconImg && iconImg->gameObject().activeSelf();
}

void CanvasSetCam::Follow(bool dance) {
    StopCoroutine(follow_);
    follow_ = StartCoroutine(FollowAvatar(dance));
}

platform::Routine CanvasSetCam::FollowAvatar(bool dance) {
    // Hiding the icon by any route ends the loop at its next turn.
    while (IconShown()) {
        if (dance) {
            UpdateIconTransform(disToTarget - Vector3(0.0f, kDanceDrop, 0.0f));
            AdjustIconHeight();
        } else {
            UpdateIconTransform(disToTarget);
        }
        co_await platform::NextFrame{};
    }
}

bool CanvasSetCam::CameraForward(Vector3& forward) {
    const auto* director = ProductionManager::Existing();
    if (director == nullptr || !director->mainCamera) {
        return false;
    }
    // Written only when there is a camera; on false the caller keeps its rotation.
    forward = director->mainCamera->transform().forward();
    return true;
}

void CanvasSetCam::Serialize(platform::FieldVisitor& visitor) {
    // The other references and the offset are worked out in Start.
    visitor.Field("iconImg", iconImg);
    visitor.Field("happy_icon", happy_icon);
    visitor.Field("max_icon", max_icon);
}

}  // namespace TALMERIX::Component::UI
