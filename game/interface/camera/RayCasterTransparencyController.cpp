/*
 * Runs a cancellable loop that casts a ray from the main camera towards the moving avatar and
 * fades the facility volume it meets. ControllerUpdate sets the pace, UpdateRaycast decides which
 * volume is faded, and FadeRenderer starts the tweens. They share faded_ and lastHitRenderer:
 * FadeRenderer works on whatever faded_ refers to, so the old volume has to be faded back before
 * that reference changes.
 */
#include "game/interface/camera/RayCasterTransparencyController.h"

#include "game/characters/avatar/Player.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/park/facades/FacilityBehindSubSystem.h"
#include "game/park/facades/FacilityBehindSystem.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/Physics.h"
#include "platform/render/cameras/Camera.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

namespace {
using TALMERIX::Component::Players::Player;

// Camera and avatar nearer than this give no direction to cast along.
constexpr float kLeastDistance = 0.00001f;

// transparentList returns a reference, so the empty case needs a list that outlives the call.
const std::vector<platform::Ref<platform::MeshRenderer>> kNothing;

// A hit counts when the object is the volume itself or a piece that refers to one; null means the
// ray met something else.
FacilityBehindSystem* VolumeOf(platform::GameObject& hit) {
    if (auto* volume = hit.GetComponent<FacilityBehindSystem>()) {
        return volume;
    }
    auto* piece = hit.GetComponent<FacilityBehindSubSystem>();
    return piece ? piece->facilityBehindSystem.Get() : nullptr;
}
}  // namespace

void RayCasterTransparencyController::Start() {
    StartTask([this, token = cancellationTokenSource.Token()] { return ControllerUpdate(token); }).Forget();
}

void RayCasterTransparencyController::OnDestroy() {
    cancellationTokenSource.Cancel();
}

platform::Task<void> RayCasterTransparencyController::ControllerUpdate(platform::CancellationToken token) {
    while (!token.IsCancellationRequested() && !ExtensionMethods::isCancel) {
        // While the avatar stands still no ray is cast, and the present fade stays as it is.
        co_await platform::Tasks::WaitUntil(
            [] {
                const Player* avatar = Player::Existing();
                return avatar && avatar->moving;
            },
            token);
        UpdateRaycast();
        co_await platform::Tasks::Delay(updateInterval, platform::DelayType::DeltaTime, token);
    }
}

const std::vector<platform::Ref<platform::MeshRenderer>>& RayCasterTransparencyController::transparentList()
    const {
    return faded_ ? faded_->meshes : kNothing;
}

void RayCasterTransparencyController::UpdateRaycast() {
    const platform::Camera* camera = platform::Camera::main();
    const Player* avatar = Player::Existing();
    if (!camera || !avatar) {
        return;
    }
    const platform::Vector3 origin = camera->transform().position();
    const platform::Vector3 way = avatar->transform().position() - origin;
    // Without a direction there is no ray to cast.
    if (way.magnitude() <= kLeastDistance) {
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, way.normalized(), hit, platform::Mathf::Infinity, raycastLayer,
                                    platform::QueryTriggerInteraction::Collide) ||
        !hit.collider) {
        // A ray that meets nothing changes nothing; the fade back below needs a hit on an object
        // without a volume.
        return;
    }
    FacilityBehindSystem* volume = VolumeOf(hit.collider->gameObject());
    if (!volume) {
        if (lastHitRenderer) {
            FadeBackAndForget();
        }
        return;
    }
    // Called before the list is read, so the empty check and the first mesh see the list as this
    // call leaves it.
    volume->OnClear();
    if (volume->meshes.empty()) {
        return;
    }
    const platform::Ref<platform::MeshRenderer> first = volume->meshes.front();
    // The first mesh stands for the whole volume. On a change the old list is faded back while
    // faded_ still refers to it; on the very first hit faded_ is null and that loop runs over
    // nothing.
    if (!(first == lastHitRenderer)) {
        FadeRenderer(originAlpha);
        faded_ = volume;
    }
    lastHitRenderer = first;
    FadeRenderer(changeAlpha);
}

void RayCasterTransparencyController::FadeBackAndForget() {
    // Must come before the clear below, since the fade walks the same mesh list.
    FadeRenderer(originAlpha);
    lastHitRenderer = nullptr;
    if (faded_) {
        faded_->meshes.clear();
    }
    faded_ = nullptr;
}

void RayCasterTransparencyController::FadeRenderer(float targetAlpha) const {
    for (const platform::Ref<platform::MeshRenderer>& renderer : transparentList()) {
        if (!renderer) {
            continue;
        }
        for (const std::shared_ptr<platform::Material>& material : renderer->materials()) {
            if (!material || material->renderQueue() != kTransparentQueue ||
                !material->HasProperty(kFadeProperty)) {
                continue;
            }
            // Both lambdas hold the shared pointer by value, so the material lives as long as the
            // tween that changes it.
            platform::Tweens::ToAlpha([material] { return material->color(); },
                                      [material](const platform::Color& c) { material->set_color(c); },
                                      targetAlpha, transparencyDuration)
                .SetLink(&renderer->gameObject());
        }
    }
}

void RayCasterTransparencyController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("raycastLayer", raycastLayer);
    visitor.Field("transparencyDuration", transparencyDuration);
    visitor.Field("originAlpha", originAlpha);
    visitor.Field("changeAlpha", changeAlpha);
}

}  // namespace TALMERIX
