/*
 * Presses the two cheat buttons through their public handlers and checks what reaches the player
 * record and the log. The fixture swaps the static record for an empty one before each test and
 * puts the old one back afterwards, because the record outlives a test.
 */
#include "game/interface/cheat/MoneyCheat.h"

#include <gtest/gtest.h>

#include <utility>

#include "game/data/boot/DataManager.h"
#include "game/interface/cheat/PassTicketCheat.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using TALMERIX::Cheats::MoneyCheat;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::GoodsType;

class MoneyCheatTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedUser_ = std::move(DataManager::user);
        // The move leaves the record's contents unspecified, so it is reset before the button
        // exists.
        DataManager::user = {};
        button_ = platform::GameObject::Create("MoneyCheat")->AddComponent<MoneyCheat>();
    }
    void TearDown() override {
        DataManager::user = std::move(savedUser_);
        EngineFixture::TearDown();
    }
    static int Logged(const platform::testing::LogRecorder& log) {
        int n = 0;
        for (const auto& message : log.messages()) {
            n += message.text == "MoneyCheat" ? 1 : 0;
        }
        return n;
    }
    MoneyCheat* button_ = nullptr;
    TALMERIX::DB::User savedUser_;
};

// Each currency's button grants its amount and logs it, once enabled on its object.
TEST_F(MoneyCheatTest, AnEnabledButtonGrantsItsCurrency) {
    button_->EnableCheat = true;
    platform::testing::LogRecorder log;
    struct Case {
        GoodsType type;
        float money;
        float tickets;
        float candy;
    };
    const float startMoney = DataManager::user.StageMoney();
    float money = startMoney;
    float tickets = 0.0f;
    float candy = 0.0f;
    // Totals carry over: after Gold, PassTicket and Candy they stand at start + 1000, 10 and 10.
    // Checking all three after each press catches a grant to the wrong currency. Video must grant
    // nothing yet still be logged, hence four messages.
    for (const Case c : {Case{GoodsType::Gold, 1000, 0, 0}, Case{GoodsType::PassTicket, 0, 10, 0},
                         Case{GoodsType::Candy, 0, 0, 10}, Case{GoodsType::Video, 0, 0, 0}}) {
        button_->type = c.type;
        button_->OnClickButton();
        money += c.money;
        tickets += c.tickets;
        candy += c.candy;
        EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money);
        EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), tickets);
        EXPECT_FLOAT_EQ(DataManager::user.Candy(), candy);
    }
    EXPECT_EQ(Logged(log), 4);
}

// EnableCheat is left untouched here, so this also pins that a new button starts disabled.
TEST_F(MoneyCheatTest, ADisabledButtonNeitherGrantsNorLogs) {
    platform::testing::LogRecorder log;
    const float money = DataManager::user.StageMoney();
    button_->type = GoodsType::Gold;
    button_->OnClickButton();
    EXPECT_FLOAT_EQ(DataManager::user.StageMoney(), money);
    EXPECT_EQ(Logged(log), 0);
}

// Each press adds 2, so two presses on an empty record give 4.
TEST_F(MoneyCheatTest, ThePassTicketButtonGrantsTwoTickets) {
    auto* tickets =
        platform::GameObject::Create("PassTicketCheat")->AddComponent<TALMERIX::Cheats::PassTicketCheat>();
    tickets->GetPassTicket();
    tickets->GetPassTicket();
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 4.0f);
}

}  // namespace
