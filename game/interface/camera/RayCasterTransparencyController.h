#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace TALMERIX {

class FacilityBehindSystem;

// Keeps the avatar visible behind buildings: while the avatar moves, a ray from the main camera to it
// every 0.2 s fades the transparent parts of the facility it meets, and fades them back once the ray meets
// something else.
class RayCasterTransparencyController : public platform::Behaviour {
public:
    // Layers the ray may hit; they hold the facilities' see-through volumes.
    int raycastLayer = 0;
    // Seconds of one fade.
    float transparencyDuration = 0.2f;
    // The alpha of a facility that no longer hides the avatar, and of one that does.
    float originAlpha = 1.0f;
    float changeAlpha = 0.3f;
    // Seconds between two ray checks.
    static constexpr float updateInterval = 0.2f;
    // The first mesh of the faded facility; none when nothing is faded.
    platform::Ref<platform::MeshRenderer> lastHitRenderer;
    // Ends the loop.
    platform::CancellationTokenSource cancellationTokenSource;

    // The property a material must have to fade, and the render queue it must be in.
    static constexpr const char* kFadeProperty = "_RenderingMode";
    static constexpr int kTransparentQueue = 3000;

    void Start() override;
    void OnDestroy() override;
    // One ray check.
    void UpdateRaycast();
    // The meshes now faded: the faded facility's own list, empty when nothing is faded.
    const std::vector<platform::Ref<platform::MeshRenderer>>& transparentList() const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The see-through volume whose mesh list is faded.
    platform::Ref<FacilityBehindSystem> faded_;

    platform::Task<void> ControllerUpdate(platform::CancellationToken token);
    void FadeRenderer(float targetAlpha) const;
    void FadeBackAndForget();
};

}  // namespace TALMERIX
