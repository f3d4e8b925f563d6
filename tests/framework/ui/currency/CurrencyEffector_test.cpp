/*
 * Checks the pool of currency icons and the course of a play: icons burst around the spread point,
 * the absorb callback reports the shortest and longest landing time, each landing raises an event,
 * and the finish callback comes last. The fixture counts these signals, so a test can run frames
 * until one arrives and then look at the icons. Init must come before Play, as it fills the pool
 * from which the icons are taken.
 */
#include "framework/ui/currency/CurrencyEffector.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/currency/CurrencyFixture.h"

namespace Orrivane::UI {
namespace {

class CurrencyEffectorTest : public testing_support::CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        // The base SetUp creates the effector, so it has to run before this listener is added.
        effector->OnAbsorbParticle().AddListener([this] { ++landed; });
    }
    // Plays `count` icons and records the callbacks.
    void Play(int count) {
        effector->Play(
            count,
            [this](float min, float max) {
                ++absorbCalls;
                minAbsorb = min;
                maxAbsorb = max;
            },
            [this] { ++finished; });
    }
    int landed = 0;
    int absorbCalls = 0;
    int finished = 0;
    // Both times start at -1, so a reported 0, which is what an exhausted pool gives, can be told
    // from no report.
    float minAbsorb = -1.0f;
    float maxAbsorb = -1.0f;
};

TEST_F(CurrencyEffectorTest, InitFillsThePoolWithParkedIconsAndMakesTheHelperOnce) {
    effector->Init();
    // The second call must neither add icons to the 100 nor make another helper object.
    effector->Init();
    ASSERT_EQ(effector->_particleList.size(), 100u);
    const CurrencyParticle& icon = *effector->_particleList[0];
    EXPECT_EQ(icon.AnchoredPosition(), platform::Vector2(CurrencyParticle::PARKED_X, 0));
    EXPECT_EQ(icon.Alpha(), 0.0f);
    EXPECT_FALSE(icon.IsUsed());
    int helpers = 0;
    for (platform::Transform* child : effector->transform().children()) {
        helpers += child->gameObject().name() == "CalcSupport" ? 1 : 0;
    }
    EXPECT_EQ(helpers, 1);
}

TEST_F(CurrencyEffectorTest, AFlightReportsItsLandingTimesLandsEveryIconAndFinishes) {
    effector->Init();
    Play(20);
    EXPECT_EQ(Used(), 20);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return absorbCalls == 1; }))
        << "waited for the absorb to start";
    EXPECT_GE(minAbsorb, 0.3f);
    EXPECT_LE(maxAbsorb, 0.7f);
    EXPECT_LE(minAbsorb, maxAbsorb);
    // The absorb callback comes before the first icon lands, so a caller can time its own
    // animation with the reported values.
    EXPECT_EQ(landed, 0);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return finished == 1; })) << "waited for the play to finish";
    EXPECT_EQ(landed, 20);
    EXPECT_EQ(Used(), 0);
}

TEST_F(CurrencyEffectorTest, APlayOfNothingCallsNothing) {
    effector->Init();
    Play(0);
    engine().RunFrames(90);
    // The counters only go up, so a sum of 0 means that none of the three was touched.
    EXPECT_EQ(absorbCalls + finished + landed, 0);
}

TEST_F(CurrencyEffectorTest, APlayBeyondTheFreeIconsGrowsThePoolByASteps) {
    effector->Init();
    Play(120);
    // The 100 pooled icons do not cover 120, so the pool grows by 50 to 150.
    EXPECT_EQ(effector->_particleList.size(), 150u);
    EXPECT_EQ(Used(), 120);
    ASSERT_TRUE(engine().RunUntil(120, [this] { return finished == 1; })) << "waited for the play to finish";
    EXPECT_EQ(landed, 120);
}

TEST_F(CurrencyEffectorTest, APoolAtItsLimitFliesWhatItHasAndABusyOneAnswersAtOnce) {
    // The limit equals the size of the first fill, so the pool cannot grow.
    effector->_autoGenerateMaxCount = 100;
    effector->Init();
    Play(120);
    EXPECT_EQ(effector->_particleList.size(), 100u);
    EXPECT_EQ(Used(), 100);
    Play(5);
    // No frame has run since the first play, so this call belongs to the second one. With no icon
    // free, it gets both callbacks inside Play, with times of 0.
    EXPECT_EQ(absorbCalls, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(minAbsorb, 0.0f);
    EXPECT_EQ(maxAbsorb, 0.0f);
}

TEST_F(CurrencyEffectorTest, HidingEveryIconMidFlightParksThemAndEndsThePlaySilently) {
    effector->Init();
    Play(30);
    engine().RunFrames(5);
    effector->HideAllParticle();
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(effector->_particleList[0]->AnchoredPosition(),
              platform::Vector2(CurrencyParticle::PARKED_X, 0));
    engine().RunFrames(120);
    // An interrupted play calls neither callback, so a caller that hides the icons must not wait
    // for the finish.
    EXPECT_EQ(absorbCalls + finished + landed, 0);
}

TEST_F(CurrencyEffectorTest, IconsBurstWithinTheRadiusRangeAroundTheSpreadPoint) {
    effector->_particleCount = 3;
    effector->Init();
    Play(3);
    // Read before a frame runs, while the icon still lies on the spread point, so it serves as the
    // centre of the burst.
    const platform::Vector2 centre = effector->_particleList[0]->AnchoredPosition();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return absorbCalls == 1; })) << "waited for the bursts";
    for (const auto& icon : effector->_particleList) {
        const float distance = (icon->AnchoredPosition() - centre).magnitude();
        // The radius runs from 30 to 130, with 0.1 allowed for rounding. It is measured as the
        // absorb starts, before the icons are drawn away from their burst positions.
        EXPECT_GE(distance, 29.9f);
        EXPECT_LE(distance, 130.1f);
    }
    ASSERT_TRUE(engine().RunUntil(60, [this] { return finished == 1; })) << "waited for the landings";
    EXPECT_EQ(landed, 3);
}

}  // namespace
}  // namespace Orrivane::UI
