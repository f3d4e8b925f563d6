#pragma once

#include <memory>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/Particle.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/renderers/ParticleSystemRenderer.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/UIVertex.h"

namespace platform {
class Texture;
}

namespace Orrivane::UI::Util {

// Draws the particle system on its object inside the canvas, one textured quad a live particle, so that
// the particles sort and mask like the rest of the interface. It switches the system's own renderer off
// and steps the system itself every frame.
class UIParticle : public platform::Graphic {
public:
    // A quarter turn in single precision.
    static constexpr float HALF_PI = 1.5707963705062866f;

    // The four corners of the particle being written, reused for every particle.
    platform::UIVertex quad[4];
    // Whether child particle systems are stepped and replayed too.
    bool withChildren = true;
    // The particle system on this object, and its renderer.
    platform::Ref<platform::ParticleSystem> particle;
    platform::Ref<platform::ParticleSystemRenderer> particleRenderer;
    // The particles read back each mesh, sized to the system's maximum count.
    std::vector<platform::Particle> infos;

    bool WithChildren() const { return withChildren; }
    void set_WithChildren(bool value) { withChildren = value; }
    platform::ParticleSystem* Particle() const { return particle.Get(); }
    platform::ParticleSystemRenderer* ParticleRenderer() const { return particleRenderer.Get(); }
    // Its material's main texture; the engine's white texture while it draws with the default material.
    std::shared_ptr<const platform::Texture> mainTexture() const;

    // Starts the effect over from its first frame.
    void Replay();

    void Awake() override;
    // Steps the system by the frame's time and asks for a new mesh.
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    void OnPopulateMesh(platform::VertexHelper& vh) override;

private:
    void Init();
    void SizeBuffer();
    // Draws with a copy of its material that carries the particle renderer's texture.
    void SyncTexture();
    // Where a particle's position lies in this graphic's space.
    platform::Vector3 LocalPosition(const platform::Particle& info) const;
    // The part of the texture a particle shows now: its tile of the sheet, or the whole texture.
    platform::Rect TileRect(const platform::Particle& info) const;
    void WriteQuad(const platform::Particle& info);
};

}  // namespace Orrivane::UI::Util
