#include "platform/render/renderers/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::ParticleSystem;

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

TEST_F(ParticleSystemTest, StopClearPlayOnAChildToo) {
    flash_->SetActive(true);
    GameObject* spark = GameObject::Create("Spark");
    spark->transform().SetParent(&flash_->transform());
    auto* child = spark->AddComponent<ParticleSystem>();
    system_->set_loop(true);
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
