#include "game/park/shops/GoodsShop.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/interface/widgets/UITubeShopCount.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsBox.h"
#include "game/park/shops/ShopOpening.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/RespawningSidePanel.h"

namespace {

using TALMERIX::TrashType;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Stackable::Trashes;
using TALMERIX::DB::DataManager;

// The first goods shop, built, 6 m to the right of the avatar, with its storage, its stock counter and
// `points` display points.
class GoodsShopTest : public testing_support::AvatarTest {
protected:
    void Build(int points, int capacity) {
        DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_01].Level = 0;
        platform::GameObject* object = platform::GameObject::Create("GoodsShop_01");
        object->transform().set_position({6, 0, 0});
        auto* volume = object->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_enabled(false);
        auto* building = object->AddComponent<Building>();
        building->_facilityKey = FacilityKeys::GoodsShop_01;
        shop_ = object->AddComponent<GoodsShop>();
        shop_->_stockType = TrashType::GoodsBox;
        shop_->stroageStackTf = &Child(*object, "Storage").transform();
        for (int i = 0; i < points; ++i) {
            shop_->attachPoint.emplace_back(&Child(*object, "Display" + std::to_string(i)).transform());
        }
        platform::GameObject& counter = Child(*object, "Count");
        count_ = counter.AddComponent<TALMERIX::Component::UI::UITubeShopCount>();
        count_->countTxt = counter.AddComponent<platform::TextMeshProUGUI>();
        count_->countImg = Child(counter, "Fill").AddComponent<platform::Image>();
        shop_->countUI = count_;
        engine().RunFrames(1);
        shop_->MaxGoodsBoxCount = capacity;
    }
    static platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return *child;
    }
    // A goods box of `goods` souvenirs, filled and stored in the shop.
    Trashes& StoredBox(int goods) {
        platform::GameObject* object = platform::GameObject::Create("Box");
        auto* box = object->AddComponent<Trashes>();
        box->set_trashType(TrashType::GoodsBox);
        platform::GameObject& look = Child(*object, "GoodsBox");
        box->_meshRenderer.emplace_back(look.AddComponent<platform::MeshRenderer>());
        auto* contents = look.AddComponent<GoodsBox>();
        for (int i = 0; i < goods; ++i) {
            contents->createPos.emplace_back(&Child(look, "GoodsPoint" + std::to_string(i)).transform());
        }
        contents->Init();
        shop_->storageStack.emplace_back(box);
        return *box;
    }
    static GoodsBox& Contents(Trashes& box) {
        return *box._meshRenderer[0]->gameObject().GetComponent<GoodsBox>();
    }
    // Souvenirs already on display, as earlier boxes left them.
    void Shown(int count) {
        for (int i = 0; i < count; ++i) {
            shop_->displayStack.emplace_back(&platform::GameObject::Create("Shown")->transform());
            shop_->goodsDictKey += 1;
        }
    }
    int Displayed() const { return static_cast<int>(shop_->displayStack.size()); }
    int Stored() const { return static_cast<int>(shop_->storageStack.size()); }

    GoodsShop* shop_ = nullptr;
    TALMERIX::Component::UI::UITubeShopCount* count_ = nullptr;
};

// Six display points: a box is unpacked only once at most two souvenirs are shown, and a box of four is
// unpacked whole; the counter drops as soon as the box is empty.
TEST_F(GoodsShopTest, SixPointsUnpackOnlyAtTwoShown) {
    Build(6, 6);
    Shown(3);
    StoredBox(4);
    StoredBox(4);
    StoredBox(4);
    shop_->Init();
    engine().RunFor(1.0);
    EXPECT_EQ(Displayed(), 3) << "four points must be free";
    EXPECT_EQ(Stored(), 3);
    EXPECT_EQ(count_->countTxt->text(), "3/6");
    EXPECT_FLOAT_EQ(count_->countImg->fillAmount(), 0.5f);
    shop_->GiveGoodsToVisitor();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Displayed() == 6; }));
    engine().RunFor(0.2);
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(count_->countTxt->text(), "2/6");
}

// A box of five with four free points shows four and goes back on top holding one.
TEST_F(GoodsShopTest, APartlyEmptiedBoxGoesBackOnTop) {
    Build(6, 6);
    Shown(2);
    Trashes& box = StoredBox(5);
    shop_->Init();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Displayed() == 6; }));
    engine().RunFor(0.5);
    ASSERT_EQ(Stored(), 1);
    EXPECT_EQ(shop_->storageStack.back().Get(), &box);
    EXPECT_EQ(Contents(box).goodsQueue.size(), 1U);
    // Room again: the rest of the same box comes out.
    shop_->GiveGoodsToVisitor();
    shop_->GiveGoodsToVisitor();
    shop_->GiveGoodsToVisitor();
    shop_->GiveGoodsToVisitor();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Stored() == 0; }));
    EXPECT_EQ(Displayed(), 3);
}

// A shop with fewer than four display points still restocks once its display is empty.
TEST_F(GoodsShopTest, ThreePointsStillRestock) {
    Build(3, 6);
    StoredBox(4);
    EXPECT_EQ(shop_->FreePointsToRestock(), 3);
    shop_->Init();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Displayed() == 3; }));
}

// The avatar carrying three boxes into a shop with room for two unloads two, 75 ms apart, and keeps the
// third; staying does not help, and only walking in again after room is made unloads it. Each unloading
// run is one chore for the side panel.
TEST_F(GoodsShopTest, TheAvatarUnloadsWhatFits) {
    const testing_support::RespawningSidePanel side;
    Build(6, 2);
    // A full display: restocking takes no box out of the storage meanwhile.
    Shown(6);
    shop_->Init();
    HandOver(TrashType::GoodsBox, 3);
    std::vector<float> storedAt;
    const float start = platform::Time::time();
    avatar().transform().set_position(shop_->transform().position());
    engine().RunUntil(60 * 2, [&] {
        if (Stored() > static_cast<int>(storedAt.size())) {
            storedAt.push_back(platform::Time::time() - start);
        }
        return false;
    });
    ASSERT_EQ(storedAt.size(), 2U);
    EXPECT_NEAR(storedAt[1] - storedAt[0], 0.075f, 0.02f);
    EXPECT_EQ(avatar().GetObjectCount(), 1);
    EXPECT_EQ(side.Advances(), 1) << "the run ended with the storage full";
    shop_->storageStack.pop_back();
    engine().RunFor(1.0);
    EXPECT_EQ(avatar().GetObjectCount(), 1) << "staying does not unload";
    EXPECT_EQ(side.Advances(), 1);
    avatar().transform().set_position({-6, 0, 0});
    engine().RunFrames(3);
    avatar().transform().set_position(shop_->transform().position());
    ASSERT_TRUE(engine().RunUntil(60, [this] { return avatar().GetObjectCount() == 0; }));
    EXPECT_TRUE(engine().RunUntil(10, [&side] { return side.Advances() == 2; }))
        << "waited for the second run to count as a chore";
}

// The visitor gets the newest souvenir; an empty display gives nothing and blocks service.
TEST_F(GoodsShopTest, TheBuyerGetsTheNewestSouvenir) {
    Build(6, 6);
    Trashes& box = StoredBox(2);
    const platform::Transform* older = Contents(box).goodsQueue[0].Get();
    const platform::Transform* newer = Contents(box).goodsQueue[1].Get();
    shop_->Init();
    ASSERT_TRUE(engine().RunUntil(60 * 2, [this] { return Displayed() == 2; }));
    EXPECT_FALSE(shop_->IsServeBlocked());
    Goods* first = shop_->GiveGoodsToVisitor();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->transform(), newer);
    EXPECT_EQ(&shop_->GiveGoodsToVisitor()->transform(), older);
    EXPECT_EQ(shop_->GiveGoodsToVisitor(), nullptr);
    EXPECT_TRUE(shop_->IsServeBlocked());
    EXPECT_EQ(shop_->goodsDictKey, 0);
}

// A second goods shop opens at its unlock as at its restore: its volume takes boxes from then on.
TEST_F(GoodsShopTest, ASecondGoodsShopOpensAtItsUnlock) {
    Build(6, 6);
    DataManager::stageData().buildingDatas[FacilityKeys::GoodsShop_02].Level = 0;
    shop_->building->_facilityKey = FacilityKeys::GoodsShop_02;
    auto* volume = shop_->gameObject().GetComponent<platform::BoxCollider>();
    EXPECT_FALSE(volume->enabled());
    ShopOpening::Unlock(FacilityKeys::GoodsShop_02, *shop_->building);
    EXPECT_TRUE(volume->enabled());
    HandOver(TrashType::GoodsBox, 1);
    avatar().transform().set_position(shop_->transform().position());
    ASSERT_TRUE(engine().RunUntil(60, [this] { return avatar().GetObjectCount() == 0; }));
}

}  // namespace
