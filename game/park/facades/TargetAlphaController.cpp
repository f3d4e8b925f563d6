/*
 * Fades a mesh's colour property when the player enters or leaves the trigger. Both events end in
 * FadeTo, which tweens the material fetched in Awake towards `enterColor` or `exitColor`.
 */
#include "game/park/facades/TargetAlphaController.h"

#include "game/characters/avatar/Player.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

using TALMERIX::Component::Players::Player;

void TargetAlphaController::Awake() {
    material = _meshRenderer ? _meshRenderer->material() : nullptr;
    // A missing material or property is logged here and the component stays; FadeTo repeats the
    // test and then does nothing.
    if (!material || !material->HasProperty(propertyName)) {
        platform::Log::Error("Wrong Shader");
    }
    // Built here because `enterAlpha` is a serialized field and may differ from its default.
    enterColor = platform::Color(1.0f, 1.0f, 1.0f, enterAlpha);
}

void TargetAlphaController::OnTriggerEnter(platform::Collider& other) {
    if (Player::IsPlayer(other.gameObject())) {
        AlphaDown();
    }
}

void TargetAlphaController::OnTriggerExit(platform::Collider& other) {
    if (Player::IsPlayer(other.gameObject())) {
        AlphaUp();
    }
}

void TargetAlphaController::AlphaDown() {
    FadeTo(enterColor);
}

void TargetAlphaController::AlphaUp() {
    FadeTo(exitColor);
}

void TargetAlphaController::FadeTo(const platform::Color& color) {
    if (!material || !material->HasProperty(propertyName) || !_meshRenderer) {
        return;
    }
    // The tween's functions hold their own material pointer and property name, so they do not
    // reach back into this component. The whole colour is tweened, so a tint ends up white.
    std::shared_ptr<platform::Material> faded = material;
    const std::string property = propertyName;
    platform::Tweens::To<platform::Color>(
        [faded, property] { return faded->GetColor(property); },
        [faded, property](const platform::Color& c) { faded->SetColor(property, c); }, color, duration)
        .SetLink(&_meshRenderer->gameObject());
}

void TargetAlphaController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_meshRenderer", _meshRenderer);
    visitor.Field("enterAlpha", enterAlpha);
}

}  // namespace TALMERIX
