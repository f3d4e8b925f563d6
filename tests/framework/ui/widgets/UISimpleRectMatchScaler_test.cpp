/*
 * Checks a component that scales a child uniformly to fit its parent's rectangle, by width, by
 * height or by whichever fits both. The scale is worked out when the component starts, in the
 * first tick after it is added, so the mode has to be set before that tick. The second test builds
 * three hierarchies that cannot be measured and checks the logged errors.
 */
#include "framework/ui/widgets/UISimpleRectMatchScaler.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI {
namespace {

using Mode = UISimpleRectMatchScaler::EMatchMode;

class UISimpleRectMatchScalerTest : public testing_support::UiKitFixture {};

TEST_F(UISimpleRectMatchScalerTest, TheModeChoosesTheParentsSideToMatch) {
    struct Case {
        Mode mode;
        platform::Vector2 parent;
        platform::Vector2 child;
        float scale;
    };
    // Expand takes the smaller ratio: a 200x100 child in a 400x400 parent has 400/200 = 2 and
    // 400/100 = 4, so it gets 2. For the same sizes Width gives 2 and Height gives 4.
    for (const Case& c :
         {Case{Mode::Expand, {400, 400}, {200, 100}, 2.0f}, Case{Mode::Expand, {400, 400}, {100, 200}, 2.0f},
          Case{Mode::Expand, {400, 100}, {200, 200}, 0.5f}, Case{Mode::Width, {400, 400}, {200, 100}, 2.0f},
          Case{Mode::Height, {400, 400}, {200, 100}, 4.0f}}) {
        platform::GameObject& parent = Widget("Parent", canvas(), {0, 0}, c.parent);
        auto* scaler = Widget("Child", parent, {0, 0}, c.child).AddComponent<UISimpleRectMatchScaler>();
        scaler->_matchMode = c.mode;
        engine().Tick();
        EXPECT_EQ(scaler->transform().localScale(), platform::Vector3(c.scale, c.scale, c.scale))
            << static_cast<int>(c.mode) << " " << c.child.x << "x" << c.child.y;
    }
}

TEST_F(UISimpleRectMatchScalerTest, AMissingParentOrRectIsLoggedWithTheName) {
    platform::testing::LogRecorder log;
    platform::GameObject::Create("Alone")->AddComponent<UISimpleRectMatchScaler>();
    // The three objects fail one step later each: no parent, a parent without a RectTransform,
    // then a proper parent but no RectTransform of its own.
    platform::GameObject* plainParent = platform::GameObject::Create("Plain");
    platform::GameObject* child = platform::GameObject::Create("InPlain");
    child->transform().SetParent(&plainParent->transform(), false);
    child->AddComponent<UISimpleRectMatchScaler>();
    platform::GameObject* bare = platform::GameObject::Create("Bare");
    bare->transform().SetParent(&canvas().transform(), false);
    bare->AddComponent<UISimpleRectMatchScaler>();
    engine().Tick();
    ASSERT_EQ(log.count(platform::LogType::Error), 3);
    // The messages say in turn that the parent cannot be found, that the parent has no
    // RectTransform and that this object has none. Their order follows the order of creation.
    EXPECT_EQ(log.messages()[0].text, "[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: Alone");
    EXPECT_EQ(log.messages()[1].text,
              "[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: InPlain");
    EXPECT_EQ(
        log.messages()[2].text,
        "[UISimpleRectMatchScaler.Start] 이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: Bare");
    EXPECT_EQ(bare->transform().localScale(), platform::Vector3::one());
}

}  // namespace
}  // namespace Orrivane::UI
