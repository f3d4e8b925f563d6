/*
 * Checks the two sides of a ParticleSystem: a clock that runs with the engine and tells whether it
 * plays or shows particles, and a pool of particles that moves only when Simulate is called. The
 * first fixture tests the clock through activation, Stop, Clear and Play. The second sets a rate,
 * lifetime and speed, steps the pool and counts what lives. Simulate takes the seconds, whether
 * children step too, and whether to restart first.
 */
#include "platform/render/renderers/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::ParticleSystem;

// The object is inactive while the system is added and set up, as activation starts playing and a
// test needs to choose that moment.
class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        flash_ = GameObject::Create("Flash");
        flash_->SetActive(false);
        system_ = flash_->AddComponent<ParticleSystem>();
        system_->set_duration(1.0f);
        system_->set_loop(false);
    }

    GameObject* flash_ = nullptr;
    ParticleSystem* system_ = nullptr;
};

// Three phases: playing for the one-second duration, then at 1.1 s no longer emitting but with
// particles still alive, and fully stopped once those are gone. The tolerance of 0.02 s leaves
// room for one frame.
TEST_F(ParticleSystemTest, ItPlaysWhenItsObjectBecomesActiveAndStopsEmittingAfterItsDuration) {
    EXPECT_TRUE(system_->isStopped());
    flash_->SetActive(true);
    EXPECT_TRUE(system_->isPlaying());
    engine().RunFor(0.5);
    EXPECT_NEAR(system_->time(), 0.5f, 0.02f);
    engine().RunFor(0.6);
    EXPECT_FALSE(system_->isPlaying());
    EXPECT_TRUE(system_->hasParticles());
    engine().RunFor(5.0);
    EXPECT_TRUE(system_->isStopped());
}

// Stop ends emission and lets living particles remain; Clear removes them, and only then do both
// systems count as stopped. These calls reach the child by default, while Play(false) starts the
// parent alone.
TEST_F(ParticleSystemTest, StopClearPlayOnAChildToo) {
    flash_->SetActive(true);
    GameObject* spark = GameObject::Create("Spark");
    spark->transform().SetParent(&flash_->transform());
    auto* child = spark->AddComponent<ParticleSystem>();
    system_->set_loop(true);
    // Two seconds are twice the duration, so the system still plays only because it loops.
    engine().RunFor(2.0);
    EXPECT_TRUE(system_->isPlaying());
    system_->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(child->hasParticles());
    system_->Clear();
    EXPECT_TRUE(system_->isStopped());
    EXPECT_TRUE(child->isStopped());
    system_->Play(false);
    EXPECT_TRUE(system_->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingTheObjectRemovesEverything) {
    flash_->SetActive(true);
    engine().RunFor(0.2);
    flash_->SetActive(false);
    EXPECT_TRUE(system_->isStopped());
}

}  // namespace

// Simulated particles of a looping system: ten a second, each living one second, leaving the origin upwards
// at 2 units a second.
class SimulatedParticlesTest : public ParticleSystemTest {
protected:
    // The system stands at x 5 so that local and world positions differ: a new particle is at x 0
    // in local space and at x 5 in world space.
    void SetUp() override {
        ParticleSystemTest::SetUp();
        system_->set_loop(true);
        system_->set_rateOverTime(10.0f);
        system_->main().startLifetime = 1.0f;
        system_->main().startSpeed = 2.0f;
        system_->main().startSize = 3.0f;
        system_->main().startColor = platform::Color(1.0f, 0.5f, 0.0f, 1.0f);
        flash_->transform().set_position({5, 0, 0});
        flash_->SetActive(true);
    }
    // Sizes the buffer for the most particles the system may hold, then cuts it to the number
    // GetParticles wrote. The oldest particle comes first, which the tests rely on when they use
    // front() and back().
    std::vector<platform::Particle> Live() const {
        std::vector<platform::Particle> buffer(static_cast<std::size_t>(system_->main().maxParticles));
        buffer.resize(static_cast<std::size_t>(system_->GetParticles(buffer)));
        return buffer;
    }
};

// Engine time moves the clock only, so the count stays 0 although hasParticles() is true.
TEST_F(SimulatedParticlesTest, NothingMovesUntilTheSystemIsStepped) {
    engine().RunFor(0.5);
    EXPECT_EQ(system_->particleCount(), 0);
    EXPECT_TRUE(system_->hasParticles()) << "the clock still says it shows particles";
}

// Half a second is 25 steps of 0.02 s, with a birth every fifth step, at 0.1, 0.2 and so on up to
// 0.5. The oldest is then 0.4 s old: 1 - 0.4 = 0.6 s remain, and at 2 units a second it has risen
// 0.8. At 1.5 s fifteen have been born and the first five are dead.
TEST_F(SimulatedParticlesTest, ASecondOfStepsEmitsAtTheRateAndAgesEveryParticle) {
    system_->Simulate(0.5f, true, false);
    const std::vector<platform::Particle> live = Live();
    ASSERT_EQ(live.size(), 5u);
    const platform::Particle& oldest = live.front();
    EXPECT_NEAR(oldest.remainingLifetime, 0.6f, 1e-4f) << "emitted at the end of the fifth step of 0.02 s";
    EXPECT_FLOAT_EQ(oldest.startLifetime, 1.0f);
    EXPECT_NEAR(oldest.position.y, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(oldest.position.x, 0.0f) << "local simulation starts at the system's own origin";
    EXPECT_EQ(oldest.GetCurrentSize3D(), platform::Vector3(3, 3, 3));
    EXPECT_EQ(oldest.GetCurrentColor(), platform::Color(1.0f, 0.5f, 0.0f, 1.0f));
    system_->Simulate(1.0f, true, false);
    EXPECT_EQ(Live().size(), 10u) << "as many die as are born once the first second is over";
}

// Each 0.1 s step brings one birth, one before the move and one after it. In local space both
// would read x 0.
TEST_F(SimulatedParticlesTest, WorldParticlesStartWhereTheSystemIsAndStayWhenItMoves) {
    system_->main().simulationSpace = platform::ParticleSystemSimulationSpace::World;
    system_->Simulate(0.1f, true, false);
    flash_->transform().set_position({-5, 0, 0});
    system_->Simulate(0.1f, true, false);
    const std::vector<platform::Particle> live = Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_FLOAT_EQ(live.front().position.x, 5.0f);
    EXPECT_FLOAT_EQ(live.back().position.x, -5.0f);
}

// Births end with the cycle at 1 s, but ageing goes on. At 1.5 s those born up to 0.5 s have
// reached their lifetime of one second.
TEST_F(SimulatedParticlesTest, AFinishedCycleEmitsNoMore) {
    system_->set_loop(false);
    system_->Simulate(0.5f, true, false);
    system_->Simulate(1.0f, true, false);
    EXPECT_EQ(Live().size(), 5u) << "the one-second cycle emitted ten, the first five have died";
}

// A full second would bring ten births, but the cap holds the count at 3. After Stop, two seconds
// are more than the one-second lifetime, so the pool runs empty.
TEST_F(SimulatedParticlesTest, TheCapAStopAndARestartBoundWhatLives) {
    system_->main().maxParticles = 3;
    system_->Simulate(1.0f, true, false);
    EXPECT_EQ(system_->particleCount(), 3);
    std::vector<platform::Particle> small(2);
    EXPECT_EQ(system_->GetParticles(small), 2) << "a short buffer takes what it holds";
    system_->Stop();
    system_->Simulate(2.0f, true, false);
    EXPECT_EQ(system_->particleCount(), 0) << "a stopped system only lets its particles die";
    system_->Play();
    system_->Simulate(0.3f, true, false);
    // Zero seconds with restart set: the pool is emptied and no time passes that could fill it
    // again.
    system_->Simulate(0.0f, true, true);
    EXPECT_EQ(system_->particleCount(), 0) << "a restart removes every particle";
}

// The child emits 20 a second, so half a second gives 10. The earlier call without children must
// leave no trace in that number.
TEST_F(SimulatedParticlesTest, AChildIsSteppedOnlyWithItsParent) {
    GameObject* spark = GameObject::Create("Spark");
    spark->transform().SetParent(&flash_->transform());
    auto* child = spark->AddComponent<ParticleSystem>();
    child->set_rateOverTime(20.0f);
    system_->Simulate(0.5f, false, false);
    EXPECT_EQ(child->particleCount(), 0);
    system_->Simulate(0.5f, true, false);
    EXPECT_EQ(child->particleCount(), 10);
}

// The types are registered before Build, which has to find "platform.ParticleSystem" by its name.
// Enum fields are stored as numbers: simulationSpace 1 reads as World and animation 1 as
// SingleRow.
TEST_F(SimulatedParticlesTest, TheSettingsReadFromAFile) {
    platform::PlatformTypes::Register();
    const auto built = platform::SceneSerializer::Build(engine().world(), nlohmann::json::parse(R"([
      {"name": "Loaded", "components": [{"type": "platform.ParticleSystem", "fields": {
        "startLifetime": 2, "maxParticles": 7, "simulationSpace": 1, "rateOverTime": 4,
        "textureSheetAnimation": {"enabled": true, "numTilesX": 4, "animation": 1}}}]}])"),
                                                        "test");
    ASSERT_EQ(built.size(), 1u);
    const auto* effect = built.front()->GetComponent<ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->startLifetime(), 2.0f);
    EXPECT_EQ(effect->main().maxParticles, 7);
    EXPECT_EQ(effect->main().simulationSpace, platform::ParticleSystemSimulationSpace::World);
    EXPECT_FLOAT_EQ(effect->rateOverTime(), 4.0f);
    EXPECT_TRUE(effect->textureSheetAnimation().enabled);
    EXPECT_EQ(effect->textureSheetAnimation().numTilesX, 4);
    EXPECT_EQ(effect->textureSheetAnimation().animation, platform::ParticleSystemAnimationType::SingleRow);
}
