#include "platform/ui/layout/LayoutCast.h"

#include <gtest/gtest.h>

#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::ILayoutController;
using platform::ILayoutElement;
using platform::LayoutCast;

using LayoutCastTest = testing_support::UiFixture;

// Each component of two objects alike, asked as each layout type more than once (the first answer is
// learnt, the later ones found from it), is what a cross-cast finds, also where the type lies after
// other bases and on the second object, whose parts lie elsewhere.
TEST_F(LayoutCastTest, FindsWhatACrossCastFinds) {
    for (const char* name : {"First", "Second"}) {
        GameObject& object = Widget(name, canvas(), {0, 0}, {40, 30});
        object.AddComponent<platform::VerticalLayoutGroup>();
        object.AddComponent<platform::ContentSizeFitter>();
        object.AddComponent<platform::LayoutElement>();
        for (int round = 0; round < 2; ++round) {
            for (const auto& owned : object.components()) {
                Component& component = *owned;
                const Component& seen = component;
                EXPECT_EQ(LayoutCast<ILayoutElement>::Of(component),
                          dynamic_cast<ILayoutElement*>(&component));
                EXPECT_EQ(LayoutCast<ILayoutController>::Of(component),
                          dynamic_cast<ILayoutController*>(&component));
                EXPECT_EQ(LayoutCast<platform::LayoutGroup>::Of(component),
                          dynamic_cast<platform::LayoutGroup*>(&component));
                EXPECT_EQ(LayoutCast<const platform::Behaviour>::Of(seen),
                          dynamic_cast<const platform::Behaviour*>(&seen));
            }
        }
        auto* group = object.GetComponent<platform::VerticalLayoutGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(LayoutCast<ILayoutController>::Of(*group), static_cast<ILayoutController*>(group));
        EXPECT_NE(static_cast<void*>(LayoutCast<ILayoutController>::Of(*group)), static_cast<void*>(group));
        EXPECT_EQ(LayoutCast<ILayoutController>::Of(object.transform()), nullptr);
    }
}

// A final type is answered alike: each component, seen as a rectangle, a layout element and a canvas, is
// what a down-cast finds, and the first of an object is GetComponent's answer, also where
// there are two or none.
TEST_F(LayoutCastTest, AFinalTypeIsWhatADownCastFinds) {
    GameObject& object = Widget("Object", canvas(), {0, 0}, {40, 30});
    object.AddComponent<platform::VerticalLayoutGroup>();
    auto* first = object.AddComponent<platform::LayoutElement>();
    object.AddComponent<platform::LayoutElement>();
    for (const GameObject* owner : {&object, &canvas()}) {
        for (const auto& owned : owner->components()) {
            Component& component = *owned;
            EXPECT_EQ(LayoutCast<platform::RectTransform>::Of(component),
                      dynamic_cast<platform::RectTransform*>(&component));
            EXPECT_EQ(LayoutCast<const platform::LayoutElement>::Of(component),
                      dynamic_cast<const platform::LayoutElement*>(&component));
            EXPECT_EQ(LayoutCast<platform::Canvas>::Of(component),
                      dynamic_cast<platform::Canvas*>(&component));
        }
        EXPECT_EQ(LayoutCast<platform::RectTransform>::First(*owner),
                  owner->GetComponent<platform::RectTransform>());
        EXPECT_EQ(LayoutCast<platform::Canvas>::First(*owner), owner->GetComponent<platform::Canvas>());
    }
    EXPECT_EQ(LayoutCast<platform::LayoutElement>::First(object), first);
    EXPECT_EQ(LayoutCast<platform::LayoutElement>::First(canvas()), nullptr);
}

}  // namespace
