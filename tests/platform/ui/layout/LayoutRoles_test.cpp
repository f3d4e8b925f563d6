#include "platform/ui/layout/LayoutRoles.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Behaviour;
using platform::Component;
using platform::GameObject;
using platform::ILayoutController;
using platform::ILayoutElement;
using platform::RectTransform;

using Roles = platform::LayoutRoles<Behaviour, ILayoutElement, ILayoutController, RectTransform>;

// Component types by number: every one a layout element after its behaviour part, every third one also a
// layout controller, so that the parts lie at other places in different types.
template <int N>
class Numbered final : public Behaviour, public ILayoutElement {};

template <int N>
class Controlled final : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
};

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    ((N % 3 == 0 ? static_cast<Component*>(object.AddComponent<Controlled<N>>())
                 : static_cast<Component*>(object.AddComponent<Numbered<N>>())),
     ...);
}

void ExpectCrossCasts(const Component& component) {
    const auto [behaviour, element, controller, rect] = Roles::Of(component);
    EXPECT_EQ(behaviour, dynamic_cast<const Behaviour*>(&component));
    EXPECT_EQ(element, dynamic_cast<const ILayoutElement*>(&component));
    EXPECT_EQ(controller, dynamic_cast<const ILayoutController*>(&component));
    EXPECT_EQ(rect, dynamic_cast<const RectTransform*>(&component));
}

using LayoutRolesTest = testing_support::UiFixture;

// More component types than it keeps at hand, asked in turn and again in the other order, so that types
// it met before are pushed out by others and found once more: every answer is what the cross-casts find.
TEST_F(LayoutRolesTest, AnswersWhatCrossCastsFindForMoreTypesThanItKeepsAtHand) {
    GameObject& object = Widget("Many", canvas(), {0, 0}, {40, 30});
    AddNumbered(object, std::make_integer_sequence<int, 80>{});
    ASSERT_GT(object.components().size(), 80u);
    for (int round = 0; round < 2; ++round) {
        for (const auto& component : object.components()) {
            ExpectCrossCasts(*component);
        }
        for (auto at = object.components().rbegin(); at != object.components().rend(); ++at) {
            ExpectCrossCasts(**at);
        }
    }
    const RectTransform& placed = RectTransform::Of(object);
    EXPECT_EQ(std::get<RectTransform const*>(Roles::Of(placed)), &placed);
    EXPECT_EQ(std::get<Behaviour const*>(Roles::Of(placed)), nullptr);
}

}  // namespace
