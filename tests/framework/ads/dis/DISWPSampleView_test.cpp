/*
 * Loads the shipped popup template, checks its bindings and plays two rounds of showing and
 * closing it through real pointer clicks.
 */
#include "framework/ads/dis/DISWPSampleView.h"

#include <gtest/gtest.h>

#include "platform/core/scenes/Resources.h"
#include "tests/framework/ads/dis/DISFixture.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {
namespace {

using platform::LogType;
using platform::testing::LogRecorder;

using DISWPSampleViewTest = testing_support::DISFixture;

TEST_F(DISWPSampleViewTest, TheTemplateOffersTheRewardOrAnOkAndClosesOnce) {
    LogRecorder log;
    const platform::GameObject* prefab = platform::Resources::Load("DISWPSampleView");
    ASSERT_NE(prefab, nullptr);
    auto* view = platform::Object::Instantiate(*prefab)->GetComponent<DISWPSampleView>();
    ASSERT_NE(view, nullptr);
    // Counted before Init and Show, so a warning or error here comes from loading or instantiating
    // the template.
    EXPECT_EQ(log.count(LogType::Warning) + log.count(LogType::Error), 0) << "every part and field is bound";
    ASSERT_TRUE(view->_showHideDirector);
    view->Init();
    EXPECT_FALSE(view->gameObject().activeSelf());

    int closed = 0;
    // An amount of 0 brings up the OK button in place of the reward button; both sit at the same
    // point, so one click position serves both rounds.
    view->Show(0, [&closed] { ++closed; });
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_TRUE(view->BTN_OK->gameObject().activeSelf());
    EXPECT_FALSE(view->BTN_GetReward->gameObject().activeSelf());
    Run(0.5);
    Click({0, -320});
    Run(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->gameObject().activeSelf());

    // The second callback adds 10 to tell the rounds apart: 11 means one call each, 21 would mean
    // that the second click closed again, and 12 that the first callback was still in use.
    view->Show(25, [&closed] { closed += 10; });
    EXPECT_FALSE(view->BTN_OK->gameObject().activeSelf());
    EXPECT_TRUE(view->BTN_GetReward->gameObject().activeSelf());
    EXPECT_EQ(view->TMP_GetRewardCaption->text(), "GET 25");
    Run(0.5);
    Click({0, -320});
    Click({0, -320});
    Run(0.5);
    EXPECT_EQ(closed, 11);
}

}  // namespace
}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
