/*
 * Pins down the stacking rules as plain functions of kind, count and limit, with no scene or
 * avatar involved. One table runs through what may be added to a stack, and a separate test covers
 * when the stack shows as full. The two answers are independent: a stack can show full and still
 * accept more.
 */
#include "game/characters/stacks/StackRules.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::Players::StackRules;

// One question to the rules: a stack of `count` items of `kind` is offered one more item. The text
// is printed when the answer is wrong.
struct Offer {
    const char* what;
    TrashType kind;
    int count;
    TrashType offered;
    bool accepted;
};

class StackRulesTest : public testing::TestWithParam<Offer> {};

TEST_P(StackRulesTest, TheStackTakesWhatItsRulesAllow) {
    const Offer& offer = GetParam();
    EXPECT_EQ(StackRules::Accepts(offer.kind, offer.count, 8, offer.offered), offer.accepted) << offer.what;
}

// A count of 0 overrides the remembered kind, so an emptied towel stack takes food. Cups and
// wrappers mix both ways and share the limit of 8. A goods box goes onto cups and is accepted even
// at 12, but a cup can't follow it.
INSTANTIATE_TEST_SUITE_P(
    Offers, StackRulesTest,
    testing::Values(Offer{"an empty stack takes a cup", TrashType::None, 0, TrashType::Cup, true},
                    Offer{"an emptied stack takes another kind", TrashType::Trash, 0, TrashType::FoodA, true},
                    Offer{"a seventh cup", TrashType::Cup, 7, TrashType::Cup, true},
                    Offer{"a ninth cup", TrashType::Cup, 8, TrashType::Cup, false},
                    Offer{"a wrapper onto cups", TrashType::Cup, 3, TrashType::FoodTrash, true},
                    Offer{"a cup onto wrappers", TrashType::FoodTrash, 7, TrashType::Cup, true},
                    Offer{"a wrapper onto 8 cups", TrashType::Cup, 8, TrashType::FoodTrash, false},
                    Offer{"a cup onto towels", TrashType::Trash, 1, TrashType::Cup, false},
                    Offer{"food onto towels", TrashType::Trash, 1, TrashType::FoodA, false},
                    Offer{"FoodB onto FoodA", TrashType::FoodA, 2, TrashType::FoodB, false},
                    Offer{"a goods box onto cups", TrashType::Cup, 2, TrashType::GoodsBox, true},
                    Offer{"a goods box past the limit", TrashType::GoodsBox, 12, TrashType::GoodsBox, true},
                    Offer{"a cup onto goods boxes", TrashType::GoodsBox, 1, TrashType::Cup, false}));

TEST(StackRulesFullTest, GoodsBoxesAreFullFromThreeAndOtherKindsAtTheLimit) {
    EXPECT_FALSE(StackRules::ShowsFull(TrashType::GoodsBox, 2, 8));
    // Goods boxes show full at 3 although the limit passed in is 8, while Accepts still takes
    // another at that point.
    EXPECT_TRUE(StackRules::ShowsFull(TrashType::GoodsBox, 3, 8));
    EXPECT_FALSE(StackRules::ShowsFull(TrashType::Cup, 7, 8));
    EXPECT_TRUE(StackRules::ShowsFull(TrashType::Cup, 8, 8));
    EXPECT_FALSE(StackRules::ShowsFull(TrashType::None, 0, 8));
}

}  // namespace
