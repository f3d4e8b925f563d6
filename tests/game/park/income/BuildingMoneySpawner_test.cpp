/*
 * Drives a ticket office through earning and collecting. Income() adds money to the pile and its
 * notes grow with it; once the avatar has stood there long enough, the amount times the income
 * factor goes into the user's stage money and the pile is empty again. Standing time, payment and
 * the shrinking of the notes advance as the engine steps frames, so the tests place the avatar
 * first and then run. Stage money lives outside the fixture, which is why gains are measured
 * against an earlier reading.
 */
#include "game/park/income/BuildingMoneySpawner.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "game/interface/currency/UIPopUpMoney.h"
#include "game/interface/rewards/AdBuff.h"
#include "tests/support/FacilityFixture.h"

namespace {

using platform::testing::LogRecorder;
using TALMERIX::GameInfo;

// The shipped ticket office earns 5, 8 and 11 at levels 0, 1 and 2; the income upgrade is set to 15 %.
class BuildingMoneySpawnerTest : public testing_support::FacilityTest {
protected:
    // The upgrade value is written before a test builds its office; 15 stands for 1 + 15 / 100 =
    // 1.15, the factor behind the payments expected below.
    void SetUp() override {
        FacilityTest::SetUp();
        GameInfo::PlayerUpgradeInfo[Enums::Upgrade::Income].at(0).Value = 15.0f;
    }

    static float StageMoney() { return TALMERIX::DB::DataManager::user.StageMoney(); }
    // Adds up the y scale of the notes under the pile's first child, so the result does not depend
    // on how the money is split among them: 10 units come to 30 in any split.
    float Heights(const Parts& office) {
        float total = 0.0f;
        for (platform::Transform* note : office.pile->transform().GetChild(0)->children()) {
            total += note->localScale().y;
        }
        return total;
    }
    // Stands the avatar on the pile until the stage money moves; false when it never does.
    bool Collect(const Parts& office, int frames = 60) {
        const float before = StageMoney();
        avatar().transform().set_position(office.pile->transform().position());
        return engine().RunUntil(frames, [before] { return StageMoney() != before; });
    }
};

TEST_F(BuildingMoneySpawnerTest, StandingOnThePilePaysItTimesTheIncomeFactor) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    office.pile->Income();
    office.pile->Income();
    EXPECT_EQ(office.pile->Money, 10);
    EXPECT_FLOAT_EQ(Heights(office), 30.0f) << "3 units of height per unit of money";
    const float before = StageMoney();
    ASSERT_TRUE(Collect(office)) << "waited for the pile to pay";
    EXPECT_FLOAT_EQ(StageMoney() - before, 11.0f) << "10 x 1.15 = 11.5, cut to 11";
    EXPECT_EQ(office.pile->Money, 0);
    EXPECT_EQ(office.record().SaveMoney, 11) << "the record keeps the amount collected";
    const auto* amount = platform::Object::FindObjectOfType<UIPopUpMoney>();
    ASSERT_NE(amount, nullptr) << "no floating amount was shown";
    EXPECT_EQ(amount->_moneyTxt->text(), "11");
    engine().RunFor(0.5);
    EXPECT_FLOAT_EQ(Heights(office), 0.0f) << "the notes shrank away";
}

TEST_F(BuildingMoneySpawnerTest, ALargePileShowsThreeHundredAndPaysInFull) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    office.pile->Money = 995;
    // The pile now holds 995 + 5 = 1000. Its height stops at 300 x 3 = 900, yet it pays 1000 x
    // 1.15 = 1150, so the amount shown must not be used as the amount owed.
    office.pile->Income();
    EXPECT_FLOAT_EQ(Heights(office), 900.0f) << "the meshes stop at 300";
    const float before = StageMoney();
    ASSERT_TRUE(Collect(office)) << "waited for the pile to pay";
    EXPECT_FLOAT_EQ(StageMoney() - before, 1150.0f);
}

// The first money arrives while the avatar already stands on the empty pile: 0.2 s of standing count from
// then.
TEST_F(BuildingMoneySpawnerTest, AnEmptyPileCountsNoStandingTime) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    avatar().transform().set_position(office.pile->transform().position());
    // One second is five times the standing time needed, so a timer that ran over an empty pile
    // would pay out the first income at once.
    engine().RunFor(1.0);
    EXPECT_FLOAT_EQ(office.pile->collector._timer, 0.0f);
    office.pile->Income();
    engine().RunFor(0.15);
    EXPECT_EQ(office.pile->Money, 5);
    // Six frames at 60 a second add 0.1 s to the 0.15 s already stood, which passes 0.2 s.
    EXPECT_TRUE(engine().RunUntil(6, [&office] { return office.pile->Money == 0; }))
        << "waited for 0.2 s in all";
}

// Only the avatar collects: a worker's collider in the volume takes nothing.
TEST_F(BuildingMoneySpawnerTest, AnotherColliderOnThePileCollectsNothing) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    office.pile->Income();
    platform::GameObject* worker = platform::GameObject::Create("Worker");
    worker->set_layer(platform::LayerMask::NameToLayer("Player"));
    worker->AddComponent<platform::CapsuleCollider>();
    worker->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
    worker->transform().set_position(office.pile->transform().position());
    engine().RunFor(1.0);
    EXPECT_EQ(office.pile->Money, 5);
}

TEST_F(BuildingMoneySpawnerTest, ThePayingBoostMultipliesIncomeAndALevelOutsideTheRowPaysNothing) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 1});
    TALMERIX::AdBuff& buff = TALMERIX::AdBuff::Instance();
    buff.RvList = MainPlaceRvList::Dollars;
    buff.BuffAmount = 3;
    office.pile->Income();
    EXPECT_EQ(office.pile->Money, 24);
    buff.RvList = MainPlaceRvList::CoolDown;
    // BuffAmount is still 3, but under CoolDown the income is the plain 8 of level 1: 24 + 8 = 32.
    office.pile->Income();
    EXPECT_EQ(office.pile->Money, 32);
    LogRecorder log;
    // The recorder is created just before this, so the single error it counts comes from the
    // income call at level 5.
    office.record().Level = 5;
    office.pile->Income();
    EXPECT_EQ(office.pile->Money, 32);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
