/*
 * Checks how the carousel turns a scroll position between 0 and 1 into a centred card, and how a
 * jump to a card sets that position. The fixture opens the full shop and then cuts it to five
 * cards, so the stops are easy to work out by hand. Tests write the scroll position or call a
 * jump, run frames, and read the result from the swiper, the scrollbar and the shop's centre. The
 * last test looks at the bonus lines and needs no carousel movement.
 */
#include "game/interface/skins/shop/UIShopSwiper.h"

#include <gtest/gtest.h>

#include "game/interface/skins/shop/SkinBonusLines.h"
#include "platform/core/input/Input.h"
#include "tests/game/interface/skins/shop/ShopFixture.h"

namespace {

using TALMERIX::UI::SkinBonusLines;

// A carousel of five cards.
class UIShopSwiperTest : public testing_support::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // With skin 0 worn the shop opens on the first card, which is among the five that stay.
        DataManager::user.currentSkinNum = 0;
        Open(Enums::Stage::Stage1);
        // Cards are taken from the end so that cards 0 to 4 keep their indices. Detaching lowers
        // childCount, which is what ends the loop.
        while (shop_->contentsTrf->childCount() > 5) {
            shop_->contentsTrf->GetChild(shop_->contentsTrf->childCount() - 1)->gameObject().SetActive(false);
            shop_->contentsTrf->GetChild(shop_->contentsTrf->childCount() - 1)->SetParent(nullptr);
        }
        // Open worked out the stops for the full set of cards, so they have to be computed again
        // after the cut.
        swiper_->InitializePosArray();
    }
};

TEST_F(UIShopSwiperTest, AReleaseAt03GlidesToTheQuarterAndCentresCardOne) {
    // Five cards have four gaps, so stop i lies at i / 4.
    ASSERT_EQ(swiper_->pos, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // 0.3 is 0.05 from stop 1 and 0.2 from stop 2, so the glide goes back to 0.25. The index is
    // set to -1, which is no card, so the 1 expected at the end must have been written during
    // these frames.
    swiper_->scroll_pos = 0.3f;
    swiper_->lastSelectedIndex = -1;
    engine().RunFrames(60);
    EXPECT_NEAR(swiper_->scroll_pos, 0.25f, 1e-3f);
    EXPECT_NEAR(swiper_->scrollbar->value(), 0.25f, 1e-3f);
    EXPECT_EQ(shop_->center, 1);
    EXPECT_EQ(swiper_->lastSelectedIndex, 1);
}

TEST_F(UIShopSwiperTest, AJumpOutsideTheCardsDoesNothing) {
    const float before = swiper_->scroll_pos;
    const int centre = shop_->center;
    // The nearest invalid numbers on both sides of the valid range 0 to 4.
    for (int num : {-1, 5}) {
        swiper_->WhichBtnClicked(num);
        engine().RunFrames(2);
        EXPECT_FLOAT_EQ(swiper_->scroll_pos, before) << num;
        EXPECT_EQ(shop_->center, centre) << num;
    }
}

TEST_F(UIShopSwiperTest, AJumpCentresTheCardAndGrowsItAlone) {
    swiper_->WhichBtnClicked(3);
    // Card 3 stops at 3 * 0.25 = 0.75. The extra frames give the scales time to settle at 1 for
    // the centred card and 0.8 for its neighbour.
    engine().RunFrames(20);
    EXPECT_FLOAT_EQ(swiper_->scroll_pos, 0.75f);
    EXPECT_EQ(shop_->center, 3);
    EXPECT_EQ(swiper_->btnNumber, 3);
    EXPECT_NEAR(shop_->contentsTrf->GetChild(3)->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shop_->contentsTrf->GetChild(2)->localScale().x, 0.8f, 1e-4f);
}

TEST_F(UIShopSwiperTest, ACarouselOfOneCardHasOneStopAtZero) {
    while (shop_->contentsTrf->childCount() > 1) {
        // Removing at index 1 keeps card 0 as the one that remains.
        shop_->contentsTrf->GetChild(1)->SetParent(nullptr);
    }
    swiper_->InitializePosArray();
    // Spacing the stops by 1 / (count - 1) would divide by zero for a single card, so this case
    // needs its own result.
    EXPECT_EQ(swiper_->pos, std::vector<float>{0.0f});
    swiper_->scroll_pos = 0.4f;
    engine().RunFrames(60);
    EXPECT_NEAR(swiper_->scroll_pos, 0.0f, 1e-3f);
    EXPECT_EQ(shop_->center, 0);
}

// Skin 8 of the shipped table: +2 power and +15 speed for the avatar, +1 power and +10 speed for all
// workers; skin 0 has no bonus at all.
TEST_F(UIShopSwiperTest, TheBonusLinesListThePresentStatsInOrder) {
    UserSkinStat::SetData(8);
    const std::vector<SkinBonusLines::Line> lines = SkinBonusLines::Lines();
    // Two stats for the avatar and two for the workers give four lines. The check is fatal because
    // the lines are indexed below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].category, SkinBonusLines::SkillCategory::Player);
    EXPECT_EQ(lines[0].value, "+2");
    // The avatar's speed bonus is divided by its default speed, 15 / 2 = 7.5, whereas the workers'
    // 10 is shown unchanged as a percentage.
    EXPECT_EQ(lines[1].value, "+7.5%") << "15 against the avatar's default speed 2";
    EXPECT_EQ(lines[2].category, SkinBonusLines::SkillCategory::AllStaff);
    EXPECT_EQ(lines[3].value, "+10%");
    // Setting a skin without bonuses must replace the stats of skin 8, not add to them.
    UserSkinStat::SetData(0);
    EXPECT_TRUE(SkinBonusLines::Lines().empty());
}

}  // namespace
