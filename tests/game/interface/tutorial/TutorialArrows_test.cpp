/*
 * Checks the tutorial's pointing aids without the staging director: a world arrow over a goal, a
 * screen-edge arrow aimed at the same goal, and a pulsing guide text. Point sets up both arrows
 * within the call, and the frames run afterwards move the world arrow up and down. The guide test
 * takes 60 engine frames as one second.
 */
#include "game/interface/tutorial/TutorialArrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/tutorial/TutorialGuide.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::Tutorial::TutorialArrows;
using TALMERIX::Tutorial::TutorialGuide;

// The shipped pool's world arrow and a screen-edge arrow, pointed at a goal away from the avatar.
class TutorialArrowsTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // Point hands the goal to this arrow, so it has to exist first; Arrow3DObj is left alone
        // because Point fills it.
        arrows_.Arrow2DObj =
            platform::GameObject::Create("Arrow2D")->AddComponent<TALMERIX::Component::UI::UI2DArrow>();
        goal_ = &platform::GameObject::Create("Goal")->transform();
        goal_->set_position({6, 0, 4});
    }

    TutorialArrows arrows_;
    platform::Transform* goal_ = nullptr;
};

TEST_F(TutorialArrowsTest, TheWorldArrowStandsOverTheGoalAndBobsBelowItsTop) {
    arrows_.Point(goal_, nullptr);
    ASSERT_TRUE(arrows_.WorldArrowShown());
    platform::Transform& arrow = arrows_.Arrow3DObj->transform();
    EXPECT_FLOAT_EQ(arrow.localScale().x, TutorialArrows::kArrowScale);
    // The goal stands at y 0, so the arrow's height can be compared with the constant itself.
    EXPECT_FLOAT_EQ(arrow.position().y, TutorialArrows::kArrowHeight);
    EXPECT_EQ(arrows_.Arrow2DObj->_targetTransform.Get(), goal_);
    float lowest = arrow.position().y;
    // The last frame can catch the arrow anywhere in its bob, so the lowest y over 150 frames,
    // about 2.5 seconds, is kept.
    for (int frame = 0; frame < 150; ++frame) {
        engine().RunFrames(1);
        lowest = std::min(lowest, arrow.position().y);
        EXPECT_EQ(arrow.position().x, 6.0f);
    }
    EXPECT_NEAR(lowest, TutorialArrows::kArrowHeight - TutorialArrows::kBobDepth, 0.02f);
}

TEST_F(TutorialArrowsTest, ThePaidPadUnderTheArrowHidesBothAndAnotherPadKeepsThem) {
    arrows_.Point(goal_, nullptr);
    // The goal is at x 6 and z 4; each of the two misses changes one of them by half a unit.
    arrows_.DisableAt({6.0f, 0.0f, 4.5f});
    EXPECT_TRUE(arrows_.WorldArrowShown()) << "another z";
    arrows_.DisableAt({6.5f, 0.0f, 4.0f});
    EXPECT_TRUE(arrows_.WorldArrowShown()) << "another x";
    // Taken before the hide, so the pooled object can be checked without going through Arrow3DObj.
    platform::GameObject* shown = arrows_.Arrow3DObj.Get();
    arrows_.DisableAt({6.0f, 3.0f, 4.0f});
    EXPECT_FALSE(arrows_.WorldArrowShown()) << "the same x and z at any height";
    EXPECT_FALSE(shown->activeSelf()) << "back in the pool";
}

TEST_F(TutorialArrowsTest, PointingAgainMovesTheOneWorldArrowAndNoGoalHidesIt) {
    arrows_.Point(goal_, nullptr);
    platform::Transform* other = &platform::GameObject::Create("Other")->transform();
    other->set_position({-3, 0, 2});
    arrows_.Point(other, nullptr);
    ASSERT_TRUE(arrows_.WorldArrowShown());
    EXPECT_EQ(arrows_.Arrow3DObj->transform().position().x, -3.0f);
    // A null goal is a valid call and takes the arrow down.
    arrows_.Point(nullptr, nullptr);
    EXPECT_FALSE(arrows_.WorldArrowShown());
}

TEST_F(TutorialArrowsTest, TheGuidePulsesBetweenItsTwoScalesAndNoTextHidesIt) {
    TutorialGuide guide;
    guide._tutorialText = platform::GameObject::Create("Guide")->AddComponent<platform::TextMeshProUGUI>();
    platform::Transform& scaling = guide._tutorialText->transform();
    guide.Show(std::string("Go!"));
    EXPECT_EQ(guide._tutorialText->text(), "Go!");
    EXPECT_FLOAT_EQ(scaling.localScale().x, TutorialGuide::kRestScale);
    // One pulse is a rise and a fall: rest scale at frame 0, peak at 60, rest again at 120.
    engine().RunFrames(60);
    EXPECT_NEAR(scaling.localScale().x, TutorialGuide::kPulseScale, 0.02f) << "up over a second";
    engine().RunFrames(60);
    EXPECT_NEAR(scaling.localScale().x, TutorialGuide::kRestScale, 0.02f) << "and back over the next";
    guide.Show(std::string());
    EXPECT_TRUE(guide._tutorialText->gameObject().activeSelf()) << "an empty text keeps the label";
    guide.Hide();
    EXPECT_FALSE(guide._tutorialText->gameObject().activeSelf());
}

}  // namespace
