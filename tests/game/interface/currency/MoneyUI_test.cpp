/*
 * Checks that the currency counters turn balances into short text, answer whether a ticket price
 * can be paid, and give a fresh later stage its starting money. The fixture wires the counters
 * while they are inactive, and a test activates them once its record is prepared, because the
 * starting money is decided at that moment. Later changes go in through the record's setters and
 * come out as label text.
 */
#include "game/interface/currency/MoneyUI.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::UI::MoneyUI;
using TALMERIX::DB::DataManager;

// The counters with their three labels and icons, on the shipped tables.
class MoneyUITest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* bar = platform::GameObject::Create("MoneyUI");
        // Inactive until the labels and icons are set, so the component does not start with empty
        // references.
        bar->SetActive(false);
        counters_ = bar->AddComponent<MoneyUI>();
        counters_->moneyText = Label("Money");
        counters_->passticketText = Label("Tickets");
        counters_->candyText = Label("Candy");
        counters_->moneyIcon = Icon();
        counters_->passTicketIcon = Icon();
        counters_->candyIcon = Icon();
    }
    platform::TextMeshProUGUI* Label(const char* name) {
        platform::GameObject* row = platform::GameObject::Create(name);
        row->AddComponent<platform::RectTransform>();
        platform::GameObject* label = platform::GameObject::Create("Text");
        label->transform().SetParent(&row->transform());
        label->AddComponent<platform::RectTransform>();
        return label->AddComponent<platform::TextMeshProUGUI>();
    }
    platform::Image* Icon() { return platform::GameObject::Create("Icon")->AddComponent<platform::Image>(); }
    // The extra frame lets the startup work finish before a test reads the results.
    void StartCounters() {
        counters_->gameObject().SetActive(true);
        engine().RunFrames(1);
    }
    static int LastLevelReward(Enums::Stage stage) {
        const auto& setting = GameInfo::StageSettingInfo.at(stage);
        return setting.LevelInfo.at(setting.MaxLevel).RewardMoney;
    }

    platform::Ref<MoneyUI> counters_;
};

// 12345 is 12.345 thousands and shows as "12.3k"; 999 is below a thousand and keeps its plain
// digits.
TEST_F(MoneyUITest, TheRecordsSettersReachTheCountersInShortForm) {
    StartCounters();
    DataManager::user.set_StageMoney(1000.0f);
    EXPECT_EQ(counters_->moneyText->text(), "1.0k");
    DataManager::user.set_StageMoney(12345.0f);
    EXPECT_EQ(counters_->moneyText->text(), "12.3k");
    DataManager::user.set_PassTicket(999.0f);
    EXPECT_EQ(counters_->passticketText->text(), "999");
}

// With 2.5 tickets a price of 2 fits and 3 does not; a price of 0 passes too. The balance must
// still be 2.5 after the three questions.
TEST_F(MoneyUITest, APassTicketTestOnlyComparesTheBalance) {
    DataManager::user.passTicket = 2.5f;
    EXPECT_TRUE(counters_->CheckToBuyPassTickets(2));
    EXPECT_FALSE(counters_->CheckToBuyPassTickets(3));
    EXPECT_TRUE(counters_->CheckToBuyPassTickets(0));
    EXPECT_FLOAT_EQ(DataManager::user.passTicket, 2.5f);
}

TEST_F(MoneyUITest, AFreshLaterStageStartsWithThePreviousStagesLastReward) {
    // The stage is selected first because stageData() answers for the selected stage. Stage4's
    // money sits at index 3, and both its empty building records and its zero balance are set up
    // before the counters start.
    DataManager::user.SelectedStage = Enums::Stage::Stage4;
    DataManager::stageData().buildingDatas.clear();
    DataManager::user.stageMoney()[3] = 0.0f;
    StartCounters();
    EXPECT_FLOAT_EQ(DataManager::user.stageMoney()[3],
                    static_cast<float>(LastLevelReward(Enums::Stage::Stage3)));
}

TEST_F(MoneyUITest, AStageWithAnythingBuiltKeepsItsZero) {
    DataManager::user.SelectedStage = Enums::Stage::Stage4;
    DataManager::stageData().buildingDatas.clear();
    // A single record at level 0 already counts as built, so a balance of zero here means spent
    // money and gets no second grant.
    DataManager::stageData().buildingDatas[FacilityKeys{}].Level = 0;
    DataManager::user.stageMoney()[3] = 0.0f;
    StartCounters();
    EXPECT_FLOAT_EQ(DataManager::user.stageMoney()[3], 0.0f);
}

}  // namespace
