/*
 * Follows one sale at a staffed goods shop from the visitor's arrival to its departure. The
 * visitor is sent to the counter while the display is empty, so the first wait shows that no sale
 * happens; the display is then stocked by hand and the sale is recognised by visitLevel rising
 * above 0. The game time of that moment is the base for measuring how long the buyer stays.
 */
#include <gtest/gtest.h>

#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsShop.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/FacilityFixture.h"

namespace {

class GoodsShopSaleTest : public testing_support::FacilityTest {};

// A staffed goods shop with an empty display serves nobody; once two souvenirs are shown, the visitor at
// the counter buys the newer one, the shop's income goes to its pile, and a second later it walks on.
TEST_F(GoodsShopSaleTest, TheBuyerTakesTheNewestSouvenirAndWalksOn) {
    GoodsShop* shop = nullptr;
    Parts parts = Make({.key = FacilityKeys::GoodsShop_01,
                        .level = 0,
                        .hired = true,
                        .kind = [&shop](platform::GameObject& building) {
                            building.AddComponent<platform::BoxCollider>()->set_isTrigger(true);
                            shop = building.AddComponent<GoodsShop>();
                        }});
    manager().MaximumUserCount = 10;
    VisitorUnit& visitor = Visitor();
    visitor.visit = FacilityKeys::GoodsShop_01;
    parts.building->VisitorAccommodate(visitor);
    visitor.VisitComplete();
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    engine().RunFor(3.0);
    EXPECT_EQ(visitor.visitLevel, 0) << "an empty display sells nothing";
    std::vector<Goods*> shown;
    for (int i = 0; i < 2; ++i) {
        platform::GameObject* souvenir = ObjectPool::Instance().GetObjectFromPool("Goods");
        souvenir->SetActive(true);
        shop->displayStack.emplace_back(&souvenir->transform());
        // The key goes up with each souvenir pushed, keeping it in step with the display stack
        // when no box is unpacked.
        shop->goodsDictKey += 1;
        shown.push_back(souvenir->GetComponent<Goods>());
    }
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&visitor] { return visitor.visitLevel > 0; }))
        << "waited for the sale";
    const float sold = platform::Time::time();
    // shown[1] was pushed last, so it is the top of the display stack; shown[0] is the one that
    // remains.
    EXPECT_EQ(visitor._equipItem.Get(), shown[1]);
    EXPECT_TRUE(visitor.isEquip);
    EXPECT_EQ(shop->displayStack.size(), 1U);
    EXPECT_GT(parts.pile->Money, 0);
    ASSERT_TRUE(engine().RunUntil(60 * 2, [&visitor] {
        return visitor.prevVisit == FacilityKeys::GoodsShop_01;
    })) << "waited for the buyer to walk on";
    // prevVisit changes when the buyer walks on, so this measures its stay after the sale; 0.05 s
    // allows about three frames at 60 per second.
    EXPECT_NEAR(platform::Time::time() - sold, 1.0f, 0.05f);
}

}  // namespace
