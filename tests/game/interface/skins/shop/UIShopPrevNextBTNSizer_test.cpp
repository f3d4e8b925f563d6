/*
 * Checks that the carousel's two arrow buttons split their parent's width between them. An arrow
 * is stretched over an area and shown, and its offsets are read at once, without running a frame,
 * because the sizing happens on activation. The sizer moves only the edge facing the middle and
 * takes its position from the parent's width at that moment.
 */
#include "game/interface/skins/shop/UIShopPrevNextBTNSizer.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::RectTransform;
using TALMERIX::UI::UIShopPrevNextBTNSizer;
using BTNType = UIShopPrevNextBTNSizer::BTNType;

class ArrowSizerTest : public testing_support::EngineFixture {
protected:
    // An arrow of `type` stretched over a 1000-wide area, 20 in from each side.
    RectTransform& Arrow(BTNType type) {
        platform::GameObject* area = platform::GameObject::Create("Arrows");
        area_ = &RectTransform::Of(*area);
        area_->set_sizeDelta({1000.0f, 400.0f});
        platform::GameObject* arrow = platform::GameObject::Create("Arrow");
        // The button type must be set before the arrow is shown, since activation sizes it by that
        // type.
        arrow->SetActive(false);
        arrow->transform().SetParent(&area->transform());
        RectTransform& rect = RectTransform::Of(*arrow);
        // With anchors on opposite corners the offsets are insets from the parent's edges: a
        // positive minimum and a negative maximum both point inwards, so the arrow starts 1000 -
        // 20 - 20 = 960 wide.
        rect.set_anchorMin({0.0f, 0.0f});
        rect.set_anchorMax({1.0f, 1.0f});
        rect.set_offsetMin({20.0f, 20.0f});
        rect.set_offsetMax({-20.0f, -20.0f});
        arrow->AddComponent<UIShopPrevNextBTNSizer>()->btnType = type;
        arrow->SetActive(true);
        return rect;
    }

    // Points to the area of the latest Arrow call; a second call replaces it.
    RectTransform* area_ = nullptr;
};

TEST_F(ArrowSizerTest, TheNextButtonCoversTheRightHalfAndThePreviousTheLeftHalf) {
    struct Case {
        BTNType type;
        platform::Vector2 offsetMin;
        platform::Vector2 offsetMax;
    };
    // Half of 1000 is 500. Next gets its left edge at 500 and Prev its right edge at -500, while
    // the outer and the vertical insets of 20 stay.
    for (const Case& c : {Case{BTNType::Next, {500.0f, 20.0f}, {-20.0f, -20.0f}},
                          Case{BTNType::Prev, {20.0f, 20.0f}, {-500.0f, -20.0f}}}) {
        const RectTransform& arrow = Arrow(c.type);
        EXPECT_EQ(arrow.offsetMin(), c.offsetMin) << static_cast<int>(c.type);
        EXPECT_EQ(arrow.offsetMax(), c.offsetMax) << static_cast<int>(c.type);
    }
}

TEST_F(ArrowSizerTest, ShownAgainItFollowsItsParentsWidth) {
    RectTransform& arrow = Arrow(BTNType::Next);
    area_->set_sizeDelta({600.0f, 400.0f});
    // Toggling the arrow makes it measure again: 600 / 2 = 300 replaces the earlier 500.
    arrow.gameObject().SetActive(false);
    arrow.gameObject().SetActive(true);
    EXPECT_EQ(arrow.offsetMin(), platform::Vector2(300.0f, 20.0f));
}

}  // namespace
