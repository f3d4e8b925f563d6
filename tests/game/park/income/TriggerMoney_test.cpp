/*
 * Checks that a pile loaded with candy through Init pays it to the user when the avatar stands on
 * it, and keeps it when another collider does. A body is placed on the pile first and the engine
 * stepped afterwards, since collection happens as frames run. The candy balance lives outside the
 * fixture, so the gain is taken against an earlier reading.
 */
#include "game/park/income/TriggerMoney.h"

#include <gtest/gtest.h>

#include "game/interface/currency/UIPopUpMoney.h"
#include "tests/support/AvatarFixture.h"

namespace {

// A candy pile armed by the mascot, on the layer only the avatar reaches.
class TriggerMoneyTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* object = platform::GameObject::Create("TriggerMoney");
        object->set_layer(platform::LayerMask::NameToLayer("PlayerTrigger"));
        object->transform().set_position({4, 0, 4});
        object->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        pile_ = object->AddComponent<TriggerMoney>();
        pile_->Init(3);
    }
    static float Candy() { return TALMERIX::DB::DataManager::user.Candy(); }

    TriggerMoney* pile_ = nullptr;
};

TEST_F(TriggerMoneyTest, TheAvatarCollectsTheCandyWithoutTheIncomeFactor) {
    const float before = Candy();
    avatar().transform().set_position(pile_->transform().position());
    ASSERT_TRUE(engine().RunUntil(30, [before] { return Candy() != before; })) << "waited for the candy";
    EXPECT_FLOAT_EQ(Candy() - before, 3.0f);
    EXPECT_EQ(pile_->Candy(), 0);
    const auto* amount = platform::Object::FindObjectOfType<UIPopUpMoney>();
    ASSERT_NE(amount, nullptr) << "no floating amount was shown";
    EXPECT_EQ(amount->_moneyTxt->text(), "3");
    // The outline colour is converted to Color32 first, so both sides are compared in the same
    // 8-bit form.
    EXPECT_EQ(platform::Color32(amount->_moneyTxt->outlineColor()),
              UIPopUpMoney::GetColor(TALMERIX::DB::GoodsType::Candy));
}

TEST_F(TriggerMoneyTest, AnotherColliderTakesNoCandy) {
    platform::GameObject* other = platform::GameObject::Create("Visitor");
    other->set_layer(platform::LayerMask::NameToLayer("Player"));
    other->AddComponent<platform::CapsuleCollider>();
    other->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
    other->transform().set_position(pile_->transform().position());
    // One second is twice the 30 frames within which the avatar has to collect.
    engine().RunFor(1.0);
    EXPECT_EQ(pile_->Candy(), 3);
}

}  // namespace
