/*
 * Checks the avatar's carried stack as a list of items and as the column seen on screen. Items are
 * handed over or picked up from the ground, and the tests then compare the stack's own order with
 * the children of the column's current holder. Both must agree in order and number, also after the
 * holder changes with the ride. The rest covers the full icon, the lean of the column, and what a
 * pick-up changes on the item and its chair.
 */
#include "game/characters/stacks/PlayerObjectTransportation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/park/chairs/Chair.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::Stackable::ObjShaker;

class StackTest : public testing_support::AvatarTest {};

TEST_F(StackTest, TheFullIconShowsAtThreeGoodsBoxesAndAtEightOfAnyOtherKind) {
    HandOver(TrashType::GoodsBox, 2);
    EXPECT_FALSE(IconShown());
    HandOver(TrashType::GoodsBox, 1);
    EXPECT_TRUE(IconShown());

    platform::Transform* box = nullptr;
    // GetObject does the work in the condition: it takes one box per call and returns false once
    // none is left, so the body stays empty.
    while (avatar().GetObject(TrashType::GoodsBox, box)) {
    }
    stack().UpdateQueue();
    EXPECT_FALSE(IconShown());
    // The kind must fall back to None, or the emptied stack would go on counting as a stack of
    // goods boxes.
    EXPECT_EQ(stack().GetTransportableObjectType(), TrashType::None);

    HandOver(TrashType::Cup, 7);
    EXPECT_FALSE(IconShown());
    HandOver(TrashType::Cup, 1);
    EXPECT_TRUE(IconShown());
    // The ninth cup is refused outright, and the count below stays at 8.
    EXPECT_FALSE(avatar().PickUpObject(TrashType::Cup, LooseItem(TrashType::Cup).transform()));
    EXPECT_EQ(avatar().GetObjectCount(), 8);
}

TEST_F(StackTest, ItemsLandInOrderOnTheColumnAndLeaveNewestFirst) {
    HandOver(TrashType::FoodA, 3);
    platform::Transform& holder = *column().objHolder;
    ASSERT_EQ(holder.childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(holder.GetChild(i), stack().Items()[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(holder.GetChild(i)->localPosition().y, 0.3f * static_cast<float>(i), 1e-4f);
    }
    EXPECT_TRUE(avatar()._isCarriage);

    platform::Transform* taken = nullptr;
    // Asking for a kind that isn't carried must leave the out pointer null and the stack
    // untouched.
    EXPECT_FALSE(avatar().GetObject(TrashType::FoodB, taken));
    EXPECT_EQ(taken, nullptr);
    ASSERT_TRUE(avatar().GetObject(TrashType::FoodA, taken));
    // The item has left the count but is still the holder's third child here, so moving it to a
    // new parent is up to whoever took it.
    EXPECT_EQ(taken, holder.GetChild(2));
    EXPECT_EQ(avatar().GetObjectCount(), 2);
}

TEST_F(StackTest, AHolderSwitchMovesTheWholeColumnInOrder) {
    HandOver(TrashType::Cup, 5);
    // A copy, not a reference, so the order from before the switch survives for the comparison.
    const std::vector<platform::Transform*> before = stack().Items();
    avatar().rideState = RideState::Segway;
    column().HolderSet();
    engine().RunFrames(2);

    // The column has one child per ride state, and the enum's value is the child index.
    platform::Transform& segway = *column().transform().GetChild(static_cast<int>(RideState::Segway));
    ASSERT_EQ(column().objHolder.Get(), &segway);
    ASSERT_EQ(segway.childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(segway.GetChild(i), before[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(segway.GetChild(i)->localPosition().y, 0.15f * static_cast<float>(i), 1e-4f);
    }
    EXPECT_EQ(stack().Items(), before);
}

TEST_F(StackTest, AnItemInFlightDuringAHolderSwitchLandsOnTheNewHolder) {
    HandOver(TrashType::Cup, 2);
    // No frame runs between this pick-up and the switch, so the third cup is still on its way when
    // the holder changes.
    ASSERT_TRUE(avatar().PickUpObject(TrashType::Cup, LooseItem(TrashType::Cup, {5, 0, 5}).transform()));
    avatar().rideState = RideState::KickScooter;
    column().HolderSet();
    engine().RunFrames(30);

    const platform::Transform& scooter =
        *column().transform().GetChild(static_cast<int>(RideState::KickScooter));
    EXPECT_EQ(scooter.childCount(), 3);
    // Child 0 is the holder the cups started on. Nothing may stay behind or land there late.
    EXPECT_EQ(column().transform().GetChild(0)->childCount(), 0);
}

TEST_F(StackTest, TheColumnLeansMoreHigherUpAndStraightensAgain) {
    HandOver(TrashType::Cup, 8);
    column().SetAngle();
    const platform::Transform& top = *column().objHolder->GetChild(7);
    // Child 7 uses the exponent 7 * 7 = 49, giving an offset of about -0.068 and a tilt of about
    // -0.43 degrees. Euler angles read back between 0 and 360, so the tilt appears as roughly
    // 359.57.
    EXPECT_NEAR(top.localPosition().x, -0.01f * std::pow(1.04f, 49.0f), 1e-5f);
    EXPECT_NEAR(top.localEulerAngles().z, 360.0f - 0.01f * std::pow(1.08f, 49.0f), 1e-3f);
    EXPECT_NEAR(top.localPosition().y, 0.15f * 7.0f, 1e-4f);

    column().SetInit();
    EXPECT_FLOAT_EQ(top.localPosition().x, 0.0f);
    EXPECT_NEAR(top.localPosition().y, 0.15f * 7.0f, 1e-4f);
}

TEST_F(StackTest, TheAvatarWalkingIntoALooseTowelPicksItUpAndTellsItsChair) {
    platform::GameObject& chairObject = *platform::GameObject::Create("Chair");
    auto* chair = chairObject.AddComponent<TALMERIX::Chair>();
    auto& towel =
        *LooseItem(TrashType::Trash, {2, 0, 0}).GetComponent<TALMERIX::Component::Stackable::Trashes>();
    towel.ResetTrash(nullptr, chair, nullptr);
    towel.Init();
    // Towel and chair are linked both ways, so the pick-up can find the chair and strike the towel
    // off its list.
    chair->towels.emplace_back(&towel);
    engine().RunFrames(2);
    EXPECT_EQ(avatar().GetObjectCount(), 0) << "the towel lies away from the avatar";

    avatar().transform().set_position({2, 0, 0});
    engine().RunFrames(3);
    EXPECT_EQ(avatar().GetObjectCount(), 1);
    EXPECT_TRUE(towel.isCarriage);
    EXPECT_FALSE(towel._collider->enabled());
    EXPECT_TRUE(chair->towels.empty());
}

TEST_F(StackTest, ARefusedItemStaysLoose) {
    // One towel leaves plenty of room, so the cup is refused for its kind and not for lack of
    // space.
    HandOver(TrashType::Trash, 1);
    auto& cup = *LooseItem(TrashType::Cup, {2, 0, 0}).GetComponent<TALMERIX::Component::Stackable::Trashes>();
    cup.Init();
    avatar().transform().set_position({2, 0, 0});
    engine().RunFrames(3);
    EXPECT_EQ(avatar().GetObjectCount(), 1);
    EXPECT_FALSE(cup.isCarriage);
    // With its collider still on, the refused cup can be picked up later.
    EXPECT_TRUE(cup._collider->enabled());
}

}  // namespace
