/*
 * Plays an unlock pad through payments in simulated time and compares the player's money, the
 * pad's visibility, the office level and the saved remainder. ArmOffice sets price and money and
 * loads the scene, then StandOn keeps the avatar on the pad for the given seconds and StepOff
 * takes it away. Money, pad and save record carry over between those calls, so a second StandOn
 * continues the payment the first began. A StepOff in between matters, because a payment that ran
 * dry starts again only when the avatar walks on anew.
 */
#include "game/park/pads/MoneyTrigger.h"

#include <gtest/gtest.h>

#include "game/characters/avatar/UIJoystick.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/widgets/UITriggeringActive.h"
#include "platform/physics/PhysicsScene.h"
#include "tests/support/PadFixture.h"

namespace {

using TALMERIX::Component::GameObjects::WUI::UnlockMoneyTrigger;

// A locked ticket office whose unlock pad is the stage's first pad, at the price the test gives; the
// avatar stands well away until it walks on.
class MoneyTriggerTest : public testing_support::PadTest {
protected:
    // The price and the money are set before Load, so the scene comes up with both in place. A
    // locked office has level -1 and a built one level 0, which is how the tests tell whether a
    // payment went through.
    UnlockMoneyTrigger& ArmOffice(int price, float money) {
        office_ = Make({.key = FacilityKeys::TicketOffice});
        UnlockMoneyTrigger& pad = Pad(office_);
        Stage().TriggerInfo = {Key("TicketOffice_Unlock", price)};
        user().set_StageMoney(money);
        StepOff();
        Load();
        return pad;
    }
    // Returns what is still owed on a pad, or -1 when the key is absent, so a pad dropped from the
    // progress cannot be mistaken for one with 0 left.
    static int Saved(const std::string& key) {
        const nlohmann::json saved = SavedTrigger()["_savetriggerdata"];
        return saved.contains(key) ? saved[key].get<int>() : -1;
    }
    // Without a saved player record the text becomes JSON null; reading a key from that throws, so
    // the test fails instead of comparing an invented amount.
    static float SavedMoney() {
        const nlohmann::json record = nlohmann::json::parse(SavedJson("User").value_or("null"));
        return record["stageMoneys"][0].get<float>();
    }
    Parts office_;
};

TEST_F(MoneyTriggerTest, APadDrainsItsFullPriceInOneSecondOfStanding) {
    UnlockMoneyTrigger& pad = ArmOffice(500, 2000.0f);
    ASSERT_TRUE(Shown(pad)) << "the first pad shows at the scene start";
    StandOn(pad, 0.5);
    // 500 over one second is about 250 in half a second, and 2000 - 250 = 1750; the tolerance
    // allows for money leaving in frame-sized steps.
    EXPECT_NEAR(user().StageMoney(), 1750.0f, 12.0f) << "half the price after half a second";
    EXPECT_TRUE(Shown(pad));
    // Both stands add up to 1.05 s, just past the full second, so the payment is over and the
    // money must be exactly 2000 - 500.
    StandOn(pad, 0.55);
    EXPECT_FLOAT_EQ(user().StageMoney(), 1500.0f);
    EXPECT_FALSE(Shown(pad)) << "a paid pad hides";
    EXPECT_EQ(office_.record().Level, 0) << "its work built the office";
    EXPECT_EQ(Saved("TicketOffice_Unlock"), -1) << "a paid pad leaves the progress";
}

TEST_F(MoneyTriggerTest, RunningOutKeepsThePartialPaymentAndNeedsAFreshStep) {
    UnlockMoneyTrigger& pad = ArmOffice(500, 300.0f);
    // At 500 a second the 300 are gone after 0.6 s; the avatar stays on with nothing to pay and
    // 200 remain owed.
    StandOn(pad, 1.5);
    EXPECT_EQ(user().StageMoney(), 0.0f) << "the money ends at exactly 0";
    EXPECT_TRUE(Shown(pad));
    EXPECT_EQ(pad._text->text(), "200");
    EXPECT_EQ(Saved("TicketOffice_Unlock"), 200);
    EXPECT_FLOAT_EQ(SavedMoney(), 0.0f) << "the player record was written with the money";
    EXPECT_EQ(office_.record().Level, -1);
    StepOff();
    StandOn(pad, 1.0);
    EXPECT_EQ(Saved("TicketOffice_Unlock"), 200) << "no money, no drain";
    user().set_StageMoney(300.0f);
    StandOn(pad, 1.0);
    EXPECT_EQ(Saved("TicketOffice_Unlock"), 200) << "standing on with money needs a fresh step";
    StepOff();
    // The rate follows the full price, not the remainder: 200 at 500 a second take 0.4 s, so half
    // a second is enough.
    StandOn(pad, 0.5);
    EXPECT_FLOAT_EQ(user().StageMoney(), 100.0f) << "a fresh step pays the remaining 200";
    EXPECT_FALSE(Shown(pad));
}

TEST_F(MoneyTriggerTest, ADragPausesTheDrainAndTheReleaseResumesIt) {
    UnlockMoneyTrigger& pad = ArmOffice(500, 2000.0f);
    StandOn(pad, 0.3);
    stick().isDragging = true;
    const float held = user().StageMoney();
    engine().RunFor(0.5);
    EXPECT_EQ(user().StageMoney(), held) << "no money flows while the avatar moves";
    EXPECT_TRUE(pad._moneyAnimation->isTriggering()) << "the drain waits for the release";
    // The flag reads opposite to its name: it is true while the sound and coins run and false once
    // they have stopped.
    EXPECT_FALSE(pad._moneyAnimation->_cancelSFX) << "the sound and coins stopped";
    stick().isDragging = false;
    engine().RunFor(0.1);
    EXPECT_LT(user().StageMoney(), held) << "the next still step drains again";
    EXPECT_TRUE(pad._moneyAnimation->_cancelSFX) << "the sound runs again";
    // Still time is 0.3 + 0.1 + 0.7 = 1.1 s, just over the second a full payment needs; the 0.5 s
    // of dragging does not count towards it.
    engine().RunFor(0.7);
    EXPECT_FLOAT_EQ(user().StageMoney(), 1500.0f);
}

TEST_F(MoneyTriggerTest, PadGuardedButtonsAreOffWhileThePadMayDrain) {
    platform::GameObject* header = platform::GameObject::Create("HUD");
    auto* hud = header->AddComponent<TALMERIX::Component::UI::UIIndicator>();
    platform::GameObject* shop = platform::GameObject::Create("Shop");
    shop->transform().SetParent(&header->transform(), false);
    platform::Button* button = shop->AddComponent<platform::Button>();
    auto* guard = shop->AddComponent<TALMERIX::Component::UI::UITriggeringActive>();
    guard->button = button;
    hud->uiBTNs.emplace_back(guard);
    UnlockMoneyTrigger& pad = ArmOffice(500, 400.0f);
    // 400 lasts 0.8 s at this price, so the avatar is still paying at 0.5 s and has run dry well
    // before the next stand ends.
    StandOn(pad, 0.5);
    EXPECT_FALSE(button->interactable()) << "off while the avatar pays";
    StandOn(pad, 1.0);
    EXPECT_TRUE(button->interactable()) << "on again once the money ran out";
    user().set_StageMoney(1000.0f);
    StepOff();
    EXPECT_TRUE(button->interactable());
    StandOn(pad, 0.1);
    EXPECT_FALSE(button->interactable());
    StepOff();
    EXPECT_TRUE(button->interactable()) << "on again when the avatar leaves";
}

TEST_F(MoneyTriggerTest, APadShownUnderTheAvatarWaitsForAFreshStep) {
    UnlockMoneyTrigger& pad = ArmOffice(500, 2000.0f);
    // The pad is off while the avatar walks onto it, so when it comes on the avatar is already
    // inside and no step onto it has happened.
    pad.gameObject().SetActive(false);
    StandOn(pad, 0.2);
    pad.gameObject().SetActive(true);
    engine().RunFor(1.0);
    EXPECT_FLOAT_EQ(user().StageMoney(), 2000.0f) << "it appeared under the avatar";
    StepOff();
    StandOn(pad, 1.1);
    EXPECT_FLOAT_EQ(user().StageMoney(), 1500.0f);
}

// The overpayment comes back and the money is rounded to a whole amount, halves to the even neighbour.
struct Rounding {
    float money;
    float after;
};
class MoneyTriggerRounding : public MoneyTriggerTest, public testing::WithParamInterface<Rounding> {};

TEST_P(MoneyTriggerRounding, ThePaidMoneyRoundsHalfToEven) {
    UnlockMoneyTrigger& pad = ArmOffice(50, GetParam().money);
    StandOn(pad, 1.2);
    EXPECT_FALSE(Shown(pad));
    EXPECT_EQ(user().StageMoney(), GetParam().after);
}

// At a price of 50, 100.5 leaves 50.5 and becomes 50, while 101.5 leaves 51.5 and becomes 52. Both
// rows are needed, since always rounding halves down would pass the first and always rounding them
// up the second. The last row pays the exact price and must end at 0.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTriggerRounding,
                         testing::Values(Rounding{100.5f, 50.0f}, Rounding{101.5f, 52.0f},
                                         Rounding{100.25f, 50.0f}, Rounding{50.0f, 0.0f}));

TEST_F(MoneyTriggerTest, APadWithoutAPriceWorksOnTheFirstStillStep) {
    UnlockMoneyTrigger& pad = ArmOffice(0, 10.0f);
    // Checked before the avatar steps on: with a price of 0 the paid share has no meaningful
    // quotient, and the gauge must still read full.
    EXPECT_FLOAT_EQ(pad._greenGaugeImage->fillAmount(), 1.0f) << "nothing left to pay shows a full gauge";
    StandOn(pad, 0.1);
    EXPECT_FALSE(Shown(pad));
    EXPECT_EQ(office_.record().Level, 0);
    EXPECT_FLOAT_EQ(user().StageMoney(), 10.0f);
}

}  // namespace
