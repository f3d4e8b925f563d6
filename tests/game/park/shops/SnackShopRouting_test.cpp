#include <cstring>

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

class SnackShopRoutingTest : public testing_support::FacilityTest {
protected:
    // The shop of `key` making `food`, with one table on its level-0 model; built and staffed.
    SnackShop& MakeShop(FacilityKeys key, TrashType food) {
        SnackShop* shop = nullptr;
        parts_ = Make(
            {.key = key, .level = 0, .hired = true, .kind = [&shop, food](platform::GameObject& building) {
                 shop = building.AddComponent<SnackShop>();
                 shop->foodType = food;
                 platform::GameObject* point = platform::GameObject::Create("CreatePoint0");
                 point->transform().SetParent(&building.transform(), false);
                 shop->foodsCreatePos.emplace_back(&point->transform());
                 platform::Transform* variant = building.transform().GetChild(0)->GetChild(0);
                 platform::GameObject* table = platform::GameObject::Create("Table0");
                 table->transform().SetParent(variant, false);
                 table->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
                 table->AddComponent<platform::Animator>();
                 for (const char* name : {"tablePoint0", "tablePoint1", "chairPoint0", "chairPoint1"}) {
                     platform::GameObject* at = platform::GameObject::Create(name);
                     at->transform().SetParent(&table->transform(), false);
                     at->transform().set_localPosition({name[0] == 't' ? 0.0f : 1.0f, 0.0f,
                                                        name[std::strlen(name) - 1] == '0' ? -0.5f : 0.5f});
                 }
                 table->AddComponent<SnackShopTable>();
             }});
        manager().MaximumUserCount = 10;
        return *shop;
    }
    // `visitor` is served at the counter and given its seat; it has not reached its chair yet.
    void Admit(VisitorUnit& visitor, const SnackShopTable& table, std::size_t seated) {
        // The visitor chose this shop.
        visitor.visit = parts_.facility->_FacilityKey;
        parts_.building->VisitorAccommodate(visitor);
        visitor.VisitComplete();
        ASSERT_TRUE(Arrive(visitor)) << "its place at the counter";
        ASSERT_TRUE(engine().RunUntil(60 * 3, [&table, seated] { return table._visitors.size() == seated; }))
            << "waited for the counter to seat the visitor";
    }

    Parts parts_;
};

// The second food counter is built and staffed from the save: a visitor it serves is seated at its table,
// orders FoodB there, and the counter cooks for it.
TEST_F(SnackShopRoutingTest, TheSecondCounterSeatsItsVisitorsAndCooksForThem) {
    SnackShop* shop = &MakeShop(FacilityKeys::SnackShop02, TrashType::FoodB);
    ASSERT_EQ(shop->tableList.size(), 1U) << "the restored model's table";
    SnackShopTable& table = *shop->tableList[0];
    VisitorUnit& visitor = Visitor();
    Admit(visitor, table, 1);
    ASSERT_TRUE(Arrive(visitor)) << "its chair";
    EXPECT_EQ(table.SeatOf(visitor), 0);
    EXPECT_EQ(table.orderList[0].orderFood, TrashType::FoodB);
    EXPECT_EQ(TALMERIX::WorkerManager::Instance().FoodOrdersCounts(), (std::pair<int, int>{0, 1}));
    ASSERT_TRUE(engine().RunUntil(60 * 2, [shop] { return shop->storageStack.size() == 1; }))
        << "waited for the counter to cook for the order";
}

// Two visitors admitted one after the other take seats 0 and 1 and orders 0 and 1, whichever reaches its
// chair first; served, they eat together once, leave one wrapper each and walk on; the table is dirty until
// the last wrapper is taken, and free half a second later.
TEST_F(SnackShopRoutingTest, TwoDinersEatOnceAndLeaveTheirWrappers) {
    SnackShop& shop = MakeShop(FacilityKeys::SnackShop, TrashType::FoodA);
    TALMERIX::DB::DataManager::tutorialData.SnackShopTutorial = true;
    SnackShopTable& table = *shop.tableList[0];
    VisitorUnit& first = Visitor("First");
    VisitorUnit& second = Visitor("Second");
    Admit(first, table, 1);
    Admit(second, table, 2);
    ASSERT_TRUE(Arrive(second)) << "the second reaches its chair first";
    ASSERT_TRUE(Arrive(first));
    EXPECT_EQ(table.SeatOf(first), 0);
    EXPECT_EQ(table.SeatOf(second), 1);
    EXPECT_EQ(table.orderList[0].visitor.Get(), &first);
    EXPECT_EQ(table.orderList[1].visitor.Get(), &second);
    EXPECT_TRUE(shop.IsServeBlocked()) << "no free seat";
    for (int seat = 0; seat < 2; ++seat) {
        table.orderList[static_cast<std::size_t>(seat)].isServeComplete = true;
        platform::GameObject& food = LooseItem(TrashType::FoodA, {0, 0, 10});
        food.GetComponent<TALMERIX::Component::Stackable::Trashes>()->ColOnOff(false);
        table._foods.emplace_back(&food.transform());
        table._foodSeats.push_back(seat);
    }
    // Two carriers finishing together start one meal.
    table.StartEating(table);
    table.StartEating(table);
    ASSERT_TRUE(engine().RunUntil(60 * 15, [&table] { return !table.isEating; })) << "waited for the meal";
    EXPECT_EQ(table._foodsTrashs.size(), 2U) << "one wrapper per diner";
    EXPECT_TRUE(table._visitors.empty());
    EXPECT_TRUE(table.isDirty);
    EXPECT_TRUE(shop.IsServeBlocked()) << "a dirty table seats nobody";
    EXPECT_EQ(first.prevVisit, FacilityKeys::SnackShop) << "sent on from the snack shop";
    const std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> wrappers = table._foodsTrashs;
    for (const auto& wrapper : wrappers) {
        avatar().transform().set_position(wrapper->transform().position());
        engine().RunFrames(3);
    }
    EXPECT_TRUE(table._foodsTrashs.empty()) << "the avatar took both wrappers";
    EXPECT_EQ(avatar().GetTransportableObjectType(), TrashType::FoodTrash);
    EXPECT_TRUE(table.isDirty);
    engine().RunFor(0.55);
    EXPECT_FALSE(table.isDirty);
    EXPECT_FALSE(shop.IsServeBlocked());
}

}  // namespace
