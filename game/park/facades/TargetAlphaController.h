#pragma once

#include <memory>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/runtime/maths/Color.h"

namespace TALMERIX {

// Fades one mesh while the avatar stands in the component's volume (the staff room's roof).
class TargetAlphaController : public platform::Behaviour {
public:
    // The mesh that fades.
    platform::Ref<platform::MeshRenderer> _meshRenderer;
    // The alpha while the avatar is inside.
    float enterAlpha = 0.3f;
    // White at `enterAlpha`, and opaque white.
    platform::Color enterColor;
    platform::Color exitColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The colour property that fades.
    std::string propertyName = "_BaseColor";
    // The renderer's own material.
    std::shared_ptr<platform::Material> material;
    // Seconds of a fade.
    float duration = 0.2f;

    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    // Fades to `enterAlpha`, as when the avatar enters.
    void AlphaDown();
    // Fades back to opaque, as when the avatar leaves.
    void AlphaUp();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void FadeTo(const platform::Color& color);
};

}  // namespace TALMERIX
