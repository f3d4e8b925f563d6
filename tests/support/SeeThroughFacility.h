#pragma once

#include <memory>
#include <string>

#include "game/park/facades/FacilityBehindSystem.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace testing_support {

// A material as the park's see-through facades carry it: a fading toon shader in the transparent queue
// with the rendering-mode property, or another queue or shader when a case asks for it.
inline std::shared_ptr<platform::Material> FacadeMaterial(int queue = 3000,
                                                          const std::string& shader = "HybridToon/Lit",
                                                          bool renderingMode = true) {
    auto material = std::make_shared<platform::Material>("Facade", shader);
    material->set_renderQueue(queue);
    material->set_color({1, 1, 1, 1});
    if (renderingMode) {
        material->SetFloat("_RenderingMode", 3.0f);
    }
    return material;
}

// Gives a facility root (before it wakes) its see-through volume on the layer "FacilityBehind", and every
// model variant under its building one facade part with its mesh.
inline TALMERIX::FacilityBehindSystem& AddSeeThrough(platform::GameObject& root, platform::Vector3 size) {
    root.set_layer(platform::LayerMask::NameToLayer("FacilityBehind"));
    root.AddComponent<platform::BoxCollider>()->set_size(size);
    platform::Transform& model = *root.transform().GetChild(0);
    for (platform::Transform* level : model.children()) {
        for (platform::Transform* variant : level->children()) {
            platform::GameObject* facade = platform::GameObject::Create("Facade");
            facade->transform().SetParent(variant, false);
            facade->AddComponent<platform::MeshRenderer>()->set_sharedMaterials({FacadeMaterial()});
        }
    }
    return *root.AddComponent<TALMERIX::FacilityBehindSystem>();
}

// The facade mesh of a model variant made by `AddSeeThrough`.
inline platform::MeshRenderer& FacadeOf(platform::GameObject& variant) {
    return *variant.transform().GetChild(0)->gameObject().GetComponent<platform::MeshRenderer>();
}

}  // namespace testing_support
