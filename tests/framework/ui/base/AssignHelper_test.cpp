/*
 * Checks that a single UI view is held as mounted and that refused requests leave it in place.
 * Views are game objects carrying a UIBase, mounted through static calls and read back with
 * MountedScript. The mounted view lives outside the fixture, so it has to be cleared between
 * tests.
 */
#include "framework/ui/base/AssignHelper.h"

#include <gtest/gtest.h>

#include "framework/ui/base/UIBase.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UIv2 {
namespace {

class AssignHelperTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Runs before the engine is torn down, while a mounted view still exists; with nothing
        // mounted it passes nullptr, which UnmountUI ignores.
        AssignHelper::UnmountUI(AssignHelper::MountedScript());
        EngineFixture::TearDown();
    }
    UIBase* MakeView(const std::string& name) {
        return platform::GameObject::Create(name)->AddComponent<UIBase>();
    }
};

TEST_F(AssignHelperTest, MountingNothingAnswersFalseAndKeepsTheMountedView) {
    UIBase* first = MakeView("First");
    ASSERT_TRUE(AssignHelper::MountUI(first));
    // Started after the valid mount, so the one error counted below comes from the nullptr call.
    platform::testing::LogRecorder log;
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(AssignHelper::MountedScript(), first);
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text,
              "[Orrivane.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
}

TEST_F(AssignHelperTest, UnmountingAViewThatIsNotMountedChangesNothing) {
    UIBase* first = MakeView("First");
    UIBase* second = MakeView("Second");
    ASSERT_TRUE(AssignHelper::MountUI(first));
    AssignHelper::UnmountUI(second);
    AssignHelper::UnmountUI(nullptr);
    EXPECT_EQ(AssignHelper::MountedScript(), first);
    AssignHelper::UnmountUI(first);
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

// A destroyed view stays in memory until the end of the frame, which is when a stale pointer would be
// handed in.
TEST_F(AssignHelperTest, ADestroyedViewIsNeitherMountableNorKeptMounted) {
    UIBase* first = MakeView("First");
    UIBase* second = MakeView("Second");
    ASSERT_TRUE(AssignHelper::MountUI(second));
    platform::Object::DestroyImmediate(&first->gameObject());
    platform::testing::LogRecorder log;
    EXPECT_FALSE(AssignHelper::MountUI(first));
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(AssignHelper::MountedScript(), second);
    // No UnmountUI follows: destroying the mounted view is enough for MountedScript to answer
    // nullptr.
    platform::Object::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

}  // namespace
}  // namespace Orrivane::UIv2
