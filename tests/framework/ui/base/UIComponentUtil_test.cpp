/*
 * Checks how UIComponentUtil looks up a child or a component by a slash-separated path, and which
 * failures it logs. The fixture builds a small object tree by hand, with one child that has an
 * image and one that has none. The tests then separate three outcomes: a hit returns the very
 * component that was added, a missing object returns null with an error, and an object without the
 * component returns null in silence.
 */
#include "framework/ui/base/UIComponentUtil.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTypes.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UIv2 {
namespace {

// A view "Popup" with "Frame/IMG_Icon" (an image) and "Frame/TXT_Title" (no image).
class UIComponentUtilTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::UiTypes::Register();
        popup = platform::GameObject::Create("Popup");
        platform::GameObject* frame = Child(*popup, "Frame");
        icon = Child(*frame, "IMG_Icon")->AddComponent<platform::Image>();
        Child(*frame, "TXT_Title");
    }
    static platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
    platform::GameObject* popup = nullptr;
    platform::Image* icon = nullptr;
};

TEST_F(UIComponentUtilTest, EveryFormFindsTheComponentAtThePath) {
    EXPECT_EQ(UIComponentUtil::FindComponent<platform::Image>(&popup->transform(), "Frame/IMG_Icon"), icon);
    EXPECT_EQ(UIComponentUtil::FindComponent<platform::Image>(popup, "Frame/IMG_Icon"), icon);
    // The cast selects the overload that takes a plain Component; without it the argument keeps
    // its own transform type.
    EXPECT_EQ(UIComponentUtil::FindComponent<platform::Image>(
                  static_cast<platform::Component*>(&popup->transform()), "Frame/IMG_Icon"),
              icon);
    EXPECT_EQ(UIComponentUtil::FindChild(&popup->transform(), "Frame/TXT_Title")->gameObject().name(),
              "TXT_Title");
}

TEST_F(UIComponentUtilTest, AMissingPathAnswersNullWithItsError) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(UIComponentUtil::FindComponent<platform::Image>(popup, "Frame/IMG_Missing"), nullptr);
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(
        log.messages()[0].text,
        "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Frame/IMG_Missing");
}

// The object at the path exists here, so a null answer alone does not tell a caller whether the
// object or its component was absent; the log does.
TEST_F(UIComponentUtilTest, ADescendantWithoutTheComponentAnswersNullSilently) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(UIComponentUtil::FindComponent<platform::Image>(popup, "Frame/TXT_Title"), nullptr);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(UIComponentUtilTest, MissingStartingPointsAreLogged) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(UIComponentUtil::FindChild(nullptr, "Frame"), nullptr);
    EXPECT_EQ(log.messages().back().text, "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    // A bare nullptr would not say which pointer overload is meant, so the cast names the
    // GameObject one.
    EXPECT_EQ(
        UIComponentUtil::FindComponent<platform::Image>(static_cast<platform::GameObject*>(nullptr), "Frame"),
        nullptr);
    // A null starting object is reported like a path that was not found, unlike FindChild, which
    // names the null parameter.
    EXPECT_EQ(log.messages().back().text,
              "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Frame");
    // One error for each of the two calls: the component lookup does not log a second one for its
    // null start.
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

}  // namespace
}  // namespace Orrivane::UIv2
