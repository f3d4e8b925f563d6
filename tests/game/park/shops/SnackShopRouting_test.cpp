#include <gtest/gtest.h>

#include "game/characters/workers/WorkerManager.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/FacilityFixture.h"

namespace {

using TALMERIX::SnackShop;
using TALMERIX::SnackShopTable;
using TALMERIX::TrashType;

class SnackShopRoutingTest : public testing_support::FacilityTest {};

// The second food counter is built and staffed from the save: a visitor it serves is seated at its table,
// orders FoodB there, and the counter cooks for it.
TEST_F(SnackShopRoutingTest, TheSecondCounterSeatsItsVisitorsAndCooksForThem) {
    SnackShop* shop = nullptr;
    Parts counter =
        Make({.key = FacilityKeys::SnackShop02,
              .level = 0,
              .hired = true,
              .kind = [&shop](platform::GameObject& building) {
                  shop = building.AddComponent<SnackShop>();
                  shop->foodType = TrashType::FoodB;
                  platform::GameObject* point = platform::GameObject::Create("CreatePoint0");
                  point->transform().SetParent(&building.transform(), false);
                  shop->foodsCreatePos.emplace_back(&point->transform());
                  platform::Transform* variant = building.transform().GetChild(0)->GetChild(0);
                  platform::GameObject* table = platform::GameObject::Create("Table0");
                  table->transform().SetParent(variant, false);
                  table->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
                  table->AddComponent<platform::Animator>();
                  for (const char* name : {"tablePoint0", "tablePoint1", "chairPoint0", "chairPoint1"}) {
                      platform::GameObject::Create(name)->transform().SetParent(&table->transform(), false);
                  }
                  table->AddComponent<SnackShopTable>();
              }});
    ASSERT_EQ(shop->tableList.size(), 1U) << "the restored model's table";
    SnackShopTable& table = *shop->tableList[0];
    manager().MaximumUserCount = 10;
    VisitorUnit& visitor = Visitor();
    counter.building->VisitorAccommodate(visitor);
    visitor.VisitComplete();
    ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
    ASSERT_TRUE(engine().RunUntil(60 * 3, [&table] { return table._visitors.size() == 1; }))
        << "waited for the counter to seat the visitor";
    ASSERT_TRUE(Arrive(visitor)) << "its chair";
    EXPECT_EQ(table.SeatOf(visitor), 0);
    EXPECT_EQ(table.orderList[0].orderFood, TrashType::FoodB);
    EXPECT_EQ(TALMERIX::WorkerManager::Instance().FoodOrdersCounts(), (std::pair<int, int>{0, 1}));
    ASSERT_TRUE(engine().RunUntil(60 * 2, [shop] { return shop->storageStack.size() == 1; }))
        << "waited for the counter to cook for the order";
}

}  // namespace
