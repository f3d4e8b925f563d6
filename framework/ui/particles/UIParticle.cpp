/*
 * Draws a particle system inside a canvas by turning its live particles into textured quads. Awake
 * caches the system and its renderer, switches the renderer off and takes over its texture.
 * LateUpdate then sizes the buffer, advances the simulation by hand and marks the mesh dirty, and
 * OnPopulateMesh reads the particles back and writes one quad for each. The particle buffer and
 * the quad are members reused between builds, so a quad must be added before the next is written.
 */
#include "framework/ui/particles/UIParticle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/VertexHelper.h"

namespace Orrivane::UI::Util {

using platform::ParticleSystemSimulationSpace;
using platform::Vector2;
using platform::Vector3;

std::shared_ptr<const platform::Texture> UIParticle::mainTexture() const {
    const std::shared_ptr<const platform::Material> own = material();
    // The default material stands for plain white; after SyncTexture the material is a copy, so
    // this test fails and the copy's texture is used.
    if (own == defaultMaterial()) {
        return platform::Texture2D::whiteTexture();
    }
    return own->mainTexture();
}

void UIParticle::Awake() {
    particle = gameObject().GetComponent<platform::ParticleSystem>();
    particleRenderer = gameObject().GetComponent<platform::ParticleSystemRenderer>();
    Init();
}

void UIParticle::Init() {
    if (particle) {
        SizeBuffer();
    }
    if (particleRenderer) {
        // The particles are drawn through the canvas mesh, so the renderer would draw them a
        // second time.
        particleRenderer->set_enabled(false);
        SyncTexture();
    }
}

void UIParticle::SizeBuffer() {
    // A negative maximum counts as 0, since the cast to an unsigned size would otherwise ask for a
    // huge buffer.
    const auto count = static_cast<std::size_t>(std::max(particle->main().maxParticles, 0));
    if (infos.size() != count) {
        infos.resize(count);
    }
}

void UIParticle::SyncTexture() {
    // The texture goes into a copy, because writing it to the current material would change other
    // graphics that share it.
    auto drawn = std::make_shared<platform::Material>(*material());
    const std::shared_ptr<platform::Material> shared = particleRenderer->sharedMaterial();
    drawn->set_mainTexture(shared ? shared->mainTexture() : nullptr);
    set_material(std::move(drawn));
}

void UIParticle::LateUpdate() {
    if (!particle) {
        return;
    }
    // Checked again each frame, so a maximum changed at run time is followed before the particles
    // are read.
    SizeBuffer();
    // The system's own setting picks the clock, so an effect on unscaled time keeps moving while
    // the time scale is 0.
    const float step =
        particle->main().useUnscaledTime ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    particle->Simulate(step, withChildren, false, true);
    SetVerticesDirty();
}

void UIParticle::Replay() {
    if (!particle) {
        return;
    }
    // A step of zero with the restart flag puts the system back at its beginning without advancing
    // it, and Play then sets it going.
    particle->Simulate(0.0f, withChildren, true);
    particle->Play(withChildren);
}

void UIParticle::OnPopulateMesh(platform::VertexHelper& vh) {
    // Cleared before the checks, so a disabled component or one without particles leaves an empty
    // mesh rather than the previous one.
    vh.Clear();
    if (!isActiveAndEnabled() || !particle || infos.empty()) {
        return;
    }
    // Entries from this count on may be left over from earlier frames and must not be drawn.
    const int alive = particle->GetParticles(infos);
    for (int i = 0; i < alive; ++i) {
        WriteQuad(infos[static_cast<std::size_t>(i)]);
        vh.AddUIVertexQuad(quad);
    }
}

Vector3 UIParticle::LocalPosition(const platform::Particle& info) const {
    const platform::ParticleMainModule& settings = particle->main();
    Vector3 position = info.position;
    // The quads need positions local to this object. World positions are converted directly and
    // custom ones by way of world space; local ones, or a custom space that is this very
    // transform, already fit.
    if (settings.simulationSpace == ParticleSystemSimulationSpace::World) {
        position = transform().InverseTransformPoint(position);
    } else if (settings.simulationSpace == ParticleSystemSimulationSpace::Custom) {
        const platform::Transform* custom = settings.customSimulationSpace.Get();
        if (custom != nullptr && custom != &transform()) {
            position = transform().InverseTransformPoint(custom->TransformPoint(position));
        }
    }
    if (settings.scalingMode == platform::ParticleSystemScalingMode::Shape) {
        if (platform::Canvas* drawnOn = canvas()) {
            // Takes the canvas scale out of the offsets: with a factor of 2, x = 100 becomes 50.
            // The depth is left alone, as WriteQuad drops it.
            const float factor = drawnOn->rootCanvas().scaleFactor();
            position.x /= factor;
            position.y /= factor;
        }
    }
    return position;
}

platform::Rect UIParticle::TileRect(const platform::Particle& info) const {
    const platform::ParticleTextureSheet& sheet = particle->textureSheetAnimation();
    if (!sheet.enabled) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    const int tilesX = std::max(sheet.numTilesX, 1);
    const int tilesY = std::max(sheet.numTilesY, 1);
    const int tiles = tilesX * tilesY;
    // Age runs from 0 at birth to 1 at the end of life; a lifetime of 0 counts as ended, which
    // avoids a division by zero.
    const float age = info.startLifetime > 0.0f ? 1.0f - info.remainingLifetime / info.startLifetime : 1.0f;
    float frame = sheet.frameOverTime.Evaluate(age) + sheet.startFrame.Evaluate(age);
    // Only the fraction counts, so 1.25 becomes 0.25 and exactly 1 goes back to the first tile.
    frame = std::clamp(frame - std::floor(frame), 0.0f, 1.0f);
    int index = 0;
    if (sheet.animation == platform::ParticleSystemAnimationType::WholeSheet) {
        // On a sheet of 4 by 2 tiles, a frame of 0.7 gives 5.6 and so tile 5.
        index = static_cast<int>(std::floor(frame * static_cast<float>(tiles)));
    } else if (sheet.animation == platform::ParticleSystemAnimationType::SingleRow) {
        index = tilesX * sheet.rowIndex + static_cast<int>(std::floor(frame * static_cast<float>(tilesX)));
    }
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again; a row index out of range thus wraps into the sheet.
    index = ((index % tiles) + tiles) % tiles;
    const float width = 1.0f / static_cast<float>(tilesX);
    const float height = 1.0f / static_cast<float>(tilesY);
    const int column = index % tilesX;
    const int rowFromTop = index / tilesX;
    // Tiles are counted from the top but v grows upwards. Tile 5 of 4 by 2 is column 1 of row 1,
    // giving x = 0.25, y = 0, width 0.25 and height 0.5.
    return {static_cast<float>(column) * width, 1.0f - static_cast<float>(rowFromTop + 1) * height, width,
            height};
}

void UIParticle::WriteQuad(const platform::Particle& info) {
    const Vector3 centre = LocalPosition(info);
    const platform::Rect uv = TileRect(info);
    const platform::Color tint = info.GetCurrentColor();
    const Vector3 size = info.GetCurrentSize3D();
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    // The angle is in degrees and grows clockwise, while sine and cosine take radians counted
    // anticlockwise, hence the sign and the factor.
    const float angle = -info.rotation * platform::Mathf::Deg2Rad;
    // These are half-extents: a 10 by 20 particle without rotation has right = (5, 0) and up = (0,
    // 10), so its corners lie at 5 and 10 from the centre.
    const Vector3 right(hx * std::cos(angle), hy * std::sin(angle), 0.0f);
    const Vector3 up(hx * std::cos(angle + HALF_PI), hy * std::sin(angle + HALF_PI), 0.0f);
    const Vector3 flat(centre.x, centre.y, 0.0f);
    // The corners go round from bottom left by way of top left, and the texture corners must keep
    // the same order or the picture would twist.
    quad[0] = {flat - right - up, tint, Vector2(uv.xMin(), uv.yMin())};
    quad[1] = {flat - right + up, tint, Vector2(uv.xMin(), uv.yMax())};
    quad[2] = {flat + right + up, tint, Vector2(uv.xMax(), uv.yMax())};
    quad[3] = {flat + right - up, tint, Vector2(uv.xMax(), uv.yMin())};
}

void UIParticle::OnDestroy() {
    infos.clear();
    // Clearing alone would keep the buffer's capacity.
    infos.shrink_to_fit();
    particle = nullptr;
    particleRenderer = nullptr;
}

void UIParticle::Serialize(platform::FieldVisitor& visitor) {
    Graphic::Serialize(visitor);
    visitor.Field("withChildren", withChildren);
}

}  // namespace Orrivane::UI::Util
