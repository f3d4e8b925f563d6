/*
 * Drives a particle system with simulated time and checks the interface mesh that a graphic on the
 * same object builds from its live particles. The fixture prepares the system and its renderer on
 * an inactive object; Start() then adds the graphic and activates everything, and the engine's
 * clock emits the particles. Tests read the result through Quads(), four vertices to a particle.
 * Where only the drawing changes, they mark the vertices dirty instead of running time, so the
 * particles stay the same.
 */
#include "framework/ui/particles/UIParticle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/renderers/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/widgets/VertexHelper.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Util {
namespace {

using platform::ParticleSystem;
using platform::Vector2;
using platform::Vector3;

// A sparkle at the canvas centre: ten particles a second, each living a second, 20 units across, standing
// still unless a test gives them speed; its renderer's material carries a texture.
class UIParticleTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        object = &Widget("Sparkle", canvas(), {0, 0}, {100, 100});
        // Kept inactive until Start(), so a test can still change the system or remove the
        // renderer before anything begins to play.
        object->SetActive(false);
        system = object->AddComponent<ParticleSystem>();
        system->set_rateOverTime(10.0f);
        system->main().startLifetime = 1.0f;
        system->main().startSpeed = 0.0f;
        system->main().startSize = 20.0f;
        // Also the size expected of the graphic's particle buffer, `infos`, in the first test.
        system->main().maxParticles = 50;
        renderer = object->AddComponent<platform::ParticleSystemRenderer>();
        auto shared = std::make_shared<platform::Material>("Sparkle", "Particles/Additive");
        shared->set_mainTexture(texture);
        renderer->set_sharedMaterial(shared);
    }
    UIParticle& Start() {
        // Added after the system and the renderer, which the graphic is expected to have found by
        // the time Start() returns. `graphic` is null until here, so Quads() may only be called
        // after Start().
        graphic = object->AddComponent<UIParticle>();
        object->SetActive(true);
        return *graphic;
    }
    // The mesh's quads, one a live particle: their first corner and texture rectangle.
    struct Quad {
        std::vector<platform::UIVertex> corners;
    };
    std::vector<Quad> Quads() {
        const platform::VertexHelper& mesh = graphic->mesh();
        std::vector<Quad> quads;
        // Steps over the vertices in fours. The bound i + 3 keeps the copy inside the list and
        // makes an empty mesh give no quads.
        for (std::size_t i = 0; i + 3 < mesh.vertices().size(); i += 4) {
            quads.push_back({{mesh.vertices().begin() + static_cast<long>(i),
                              mesh.vertices().begin() + static_cast<long>(i) + 4}});
        }
        return quads;
    }
    static void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    }

    std::shared_ptr<const platform::Texture2D> texture = std::make_shared<platform::Texture2D>(8, 8);
    platform::GameObject* object = nullptr;
    ParticleSystem* system = nullptr;
    platform::ParticleSystemRenderer* renderer = nullptr;
    UIParticle* graphic = nullptr;
};

TEST_F(UIParticleTest, ItTakesOverTheRendererAndItsTexture) {
    UIParticle& particles = Start();
    EXPECT_EQ(particles.Particle(), system);
    EXPECT_EQ(particles.ParticleRenderer(), renderer);
    EXPECT_FALSE(renderer->enabled()) << "the system's own renderer no longer draws";
    EXPECT_EQ(particles.mainTexture(), texture);
    EXPECT_EQ(particles.material()->shader(), "UI/Default") << "a copy of the default interface material";
    // One entry for each of the 50 particles the system may hold, although none has been emitted
    // yet.
    EXPECT_EQ(particles.infos.size(), 50u);
}

TEST_F(UIParticleTest, WithoutARendererItDrawsWhite) {
    object->SetActive(false);
    // Destroyed at once, before Start(), so the graphic never meets a renderer. The fixture's
    // `renderer` pointer dangles from here on and must not be used in this test.
    platform::Object::DestroyImmediate(renderer);
    UIParticle& particles = Start();
    EXPECT_EQ(particles.mainTexture(), platform::Texture2D::whiteTexture());
}

TEST_F(UIParticleTest, EachLiveParticleIsOneQuadOfItsSizeAndColourWithTheWholeTexture) {
    system->main().startColor = platform::Color(1.0f, 0.0f, 0.0f, 0.5f);
    Start();
    engine().RunFor(0.5);
    EXPECT_EQ(static_cast<int>(Quads().size()), system->particleCount());
    ASSERT_FALSE(Quads().empty());
    const Quad quad = Quads().front();
    // Size 20 gives 10 units each way from the centre, and without speed the particles stay at the
    // origin. The order is lower left, upper left, upper right, lower right, the same as for the
    // texture corners below.
    const Vector2 corners[4] = {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        const platform::UIVertex& vertex = quad.corners[static_cast<std::size_t>(i)];
        ExpectNear({vertex.position.x, vertex.position.y}, corners[i], "corner");
        ExpectNear(vertex.uv0, uvs[i], "texture corner");
        EXPECT_EQ(vertex.color, platform::Color(1.0f, 0.0f, 0.0f, 0.5f));
    }
    // Two triangles to a quad, so six indices for each particle.
    EXPECT_EQ(graphic->mesh().currentIndexCount(), 6 * system->particleCount());
}

TEST_F(UIParticleTest, ARotatedParticleTurnsItsCornersTheOtherWay) {
    system->main().startRotation = 90.0f;
    Start();
    engine().RunFor(0.2);
    ASSERT_FALSE(Quads().empty());
    const platform::UIVertex first = Quads().front().corners.front();
    // Turned clockwise, (x, y) becomes (y, -x), so the lower left corner (-10, -10) lands at (-10,
    // 10). Counter-clockwise it would land at (10, -10).
    ExpectNear({first.position.x, first.position.y}, {-10, 10}, "a quarter turn clockwise");
}

TEST_F(UIParticleTest, TheTextureSheetPicksTheTileOfTheFrame) {
    struct Case {
        platform::ParticleSystemAnimationType animation;
        int tilesX;
        int tilesY;
        int row;
        platform::Rect tile;
    };
    const Case cases[] = {
        // 0.6 of four tiles is tile 2: the first column of the lower row.
        {platform::ParticleSystemAnimationType::WholeSheet, 2, 2, 0, platform::Rect(0.0f, 0.0f, 0.5f, 0.5f)},
        // Row 1 of a 4 x 2 sheet, 0.6 of its four tiles: tile 6, the third column from the left.
        {platform::ParticleSystemAnimationType::SingleRow, 4, 2, 1, platform::Rect(0.5f, 0.0f, 0.25f, 0.5f)},
        // A row beyond the sheet wraps round to the top.
        {platform::ParticleSystemAnimationType::SingleRow, 4, 2, 2, platform::Rect(0.5f, 0.5f, 0.25f, 0.5f)},
    };
    UIParticle& particles = Start();
    // Two tenths of a second at ten particles a second is enough for a live particle, and the same
    // particles then serve all three cases.
    engine().RunFor(0.2);
    for (const Case& c : cases) {
        platform::ParticleTextureSheet& sheet = system->textureSheetAnimation();
        sheet.enabled = true;
        sheet.animation = c.animation;
        sheet.numTilesX = c.tilesX;
        sheet.numTilesY = c.tilesY;
        sheet.rowIndex = c.row;
        // The curve is flat at 0.6, so the frame does not depend on how old a particle is. Four
        // tiles times 0.6 is 2.4, cut down to tile 2 of the sheet or of the row.
        sheet.frameOverTime = platform::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 0.6f);
        // Rebuilds the mesh with the new sheet settings without letting time pass.
        particles.SetVerticesDirty();
        ASSERT_FALSE(Quads().empty());
        const std::vector<platform::UIVertex> corners = Quads().front().corners;
        // Tiles count from the top left while texture coordinates start at the bottom left, so row
        // 0 of a two-row sheet begins at y = 0.5. Two opposite corners are enough to fix the tile.
        ExpectNear(corners[0].uv0, {c.tile.xMin(), c.tile.yMin()}, "lower left of the tile");
        ExpectNear(corners[2].uv0, {c.tile.xMax(), c.tile.yMax()}, "upper right of the tile");
    }
}

TEST_F(UIParticleTest, WorldParticlesStayWhereTheyWereEmittedWhenTheParentMoves) {
    system->main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
    // At five a second the first particle is due after 0.2 seconds, so a run of 0.21 leaves
    // exactly one to follow.
    system->set_rateOverTime(5.0f);
    Start();
    engine().RunFor(0.21);
    ASSERT_EQ(system->particleCount(), 1);
    object->transform().set_localPosition(object->transform().localPosition() + Vector3(100, 0, 0));
    graphic->SetVerticesDirty();
    const platform::UIVertex first = Quads().front().corners.front();
    // The mesh is in the graphic's own space. The object moved 100 to the right and the particle
    // did not, so its centre is now at -100 and its lower left corner at -110.
    ExpectNear({first.position.x, first.position.y}, {-110, -10}, "left behind by the move");
}

TEST_F(UIParticleTest, ReplayStartsTheEffectOverAndAnInactiveGraphicDrawsNothing) {
    UIParticle& particles = Start();
    engine().RunFor(0.5);
    // About five are due after half a second; asking for four leaves room for where the frames
    // fall.
    ASSERT_GE(system->particleCount(), 4);
    particles.Replay();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying());
    // The first emission comes 0.1 seconds after the restart. Time left over from the old cycle
    // would bring a particle sooner and could give a second one here.
    engine().RunFor(0.11);
    EXPECT_EQ(system->particleCount(), 1) << "the first particle of the new cycle";
    particles.set_enabled(false);
    particles.SetVerticesDirty();
    EXPECT_EQ(particles.mesh().currentVertCount(), 0);
}

}  // namespace
}  // namespace Orrivane::UI::Util
