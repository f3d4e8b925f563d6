/*
 * Runs a currency counter over three amount types against a balance kept in static data, and
 * checks its label, icon flights, count-up and focus. A test builds a counter and then changes the
 * balance through Wallet::Set, which calls the subscribed callbacks within the same call. CoinHUD
 * fills in the hooks that the base leaves to a game and counts how often three of them run. Gains
 * are played out by running engine frames, and PendingCount reaching zero marks the end of the
 * count-up.
 */
#include "framework/ui/currency/CurrencyHUD.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/ui/currency/CurrencyFixture.h"

namespace Orrivane::UI {
namespace {

// A currency of the player's data: its balance and the counters' subscriptions to its change.
template <typename Amount>
struct Wallet {
    static inline Amount balance{};
    static inline std::vector<std::function<void(Amount)>> listeners;

    static void Set(const Amount& value) {
        balance = value;
        // The list is copied before the loop because a callback may subscribe or unsubscribe a
        // counter, and changing a vector while walking it invalidates the iterators. The balance
        // is stored first, so a callback that reads it back gets the new amount.
        for (const auto& listener : std::vector(listeners)) {
            listener(value);
        }
    }
};

// A counter of one currency, as a game binds one; it counts pulses and haptics.
template <typename Amount>
class CoinHUD : public CurrencyHUD<Amount> {
public:
    int pulses = 0;
    int haptics = 0;
    int landings = 0;

protected:
    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++landings; }
    void PlayIconAnim() override { ++pulses; }
    void PlayHaptic() override { ++haptics; }
    void RegistEvent(const typename CurrencyHUD<Amount>::ChangeCallback& callback) override {
        Wallet<Amount>::listeners.push_back(callback);
    }
    // One std::function can't be compared with another, so the callback can't be looked up and the
    // whole list of this amount type is emptied. With two live counters of one type, the first to
    // unsubscribe ends the other's updates too.
    void UnregistEvent(const typename CurrencyHUD<Amount>::ChangeCallback&) override {
        Wallet<Amount>::listeners.clear();
    }
    void _ApplyValue_ForUI(const Amount&) override {}
    Amount GetCurrencyValue_FromUserData() override { return Wallet<Amount>::balance; }
};

using IntHUD = CoinHUD<std::int32_t>;
using LongHUD = CoinHUD<std::int64_t>;
using BigHUD = CoinHUD<platform::BigInteger>;

class CurrencyHUDTest : public testing_support::CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        // These members are static and outlive a test, so each amount type goes back to a balance
        // of 100 with no subscribers. Otherwise Set could call into a counter left from an earlier
        // test.
        Wallet<std::int32_t>::balance = 100;
        Wallet<std::int32_t>::listeners.clear();
        Wallet<std::int64_t>::balance = 100;
        Wallet<std::int64_t>::listeners.clear();
        Wallet<platform::BigInteger>::balance = 100;
        Wallet<platform::BigInteger>::listeners.clear();
    }
    // A counter with a label, its effector `fx` (none for no flight), enabled at once.
    template <typename HUD>
    HUD* MakeHUD(CurrencyEffector* fx, const std::string& name = "Coins") {
        platform::GameObject& object = Widget(name, canvas(), {300, 800}, {200, 80});
        // The object stays inactive while its parts are attached, so that enabling finds the label
        // in place. Enabling writes the balance into that label.
        object.SetActive(false);
        auto* hud = object.AddComponent<HUD>();
        hud->_fx = fx;
        hud->_valueTMP =
            Widget("TMP_Value", object, {0, 0}, {200, 80}).AddComponent<platform::TextMeshProUGUI>();
        object.SetActive(true);
        return hud;
    }
    template <typename HUD>
    static std::string Label(const HUD* hud) {
        return hud->_valueTMP->text();
    }
};

TEST_F(CurrencyHUDTest, EnablingShowsTheBalanceAtOnceWithoutIcons) {
    IntHUD* hud = MakeHUD<IntHUD>(effector);
    EXPECT_EQ(Label(hud), "100");
    EXPECT_EQ(Used(), 0);
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<IntHUD>(), hud);
}

TEST_F(CurrencyHUDTest, AGainFliesIconsByItsSizeAndCountsUpAsTheyLand) {
    struct Case {
        int gain;
        int icons;
    };
    for (const Case& c : {Case{50, 30}, Case{1, 1}, Case{2, 2}}) {
        // The body reports through its return value, 0 for a pass and 1 for a failure, so its
        // checks are joined into one result. Every case counts on starting from 100; run in
        // sequence on one wallet, the second case would start from 150.
        EXPECT_EQ(RunInChild([&] {
                      IntHUD* hud = MakeHUD<IntHUD>(effector);
                      Wallet<std::int32_t>::Set(100 + c.gain);
                      const bool flew = Used() == c.icons && Label(hud) == "100";
                      const bool counted = engine().RunUntil(120, [hud] { return hud->PendingCount() == 0; });
                      return flew && counted && Label(hud) == std::to_string(100 + c.gain) &&
                                     hud->landings == c.icons
                                 ? 0
                                 : 1;
                  }),
                  0)
            << c.gain;
    }
}

TEST_F(CurrencyHUDTest, TheLongCounterRoundsTheIconCountAndTheBigOneTruncatesIt) {
    LongHUD* hud = MakeHUD<LongHUD>(effector);
    Wallet<std::int64_t>::Set(102);
    EXPECT_EQ(Used(), 2);
    ASSERT_TRUE(engine().RunUntil(120, [hud] { return hud->PendingCount() == 0; }))
        << "waited for the count-up";
    EXPECT_EQ(Label(hud), "102");
}

TEST_F(CurrencyHUDTest, TheBigCounterTruncatesTheIconCount) {
    BigHUD* hud = MakeHUD<BigHUD>(effector);
    Wallet<platform::BigInteger>::Set(platform::BigInteger(102));
    EXPECT_EQ(Used(), 1);
    ASSERT_TRUE(engine().RunUntil(120, [hud] { return hud->PendingCount() == 0; }))
        << "waited for the count-up";
    EXPECT_EQ(Label(hud), "102");
}

TEST_F(CurrencyHUDTest, ALossDuringACountUpEndsTheLabelAtTheNewBalance) {
    IntHUD* hud = MakeHUD<IntHUD>(effector);
    Wallet<std::int32_t>::Set(150);
    engine().RunFrames(5);
    Wallet<std::int32_t>::Set(120);
    // The gain of 50 is still pending after 5 frames, so the counted value is the new balance less
    // that gain: 120 - 50 = 70. The pending part then counts up to 120, not to the earlier 150.
    EXPECT_EQ(hud->Value(), 70);
    ASSERT_TRUE(engine().RunUntil(120, [hud] { return hud->PendingCount() == 0; }))
        << "waited for the count-up";
    EXPECT_EQ(Label(hud), "120");
}

TEST_F(CurrencyHUDTest, OnlyTheFocusedCounterCountsAndTheOthersJump) {
    IntHUD* first = MakeHUD<IntHUD>(nullptr, "First");
    IntHUD* second = MakeHUD<IntHUD>(nullptr, "Second");
    first->_useAbsorbFx = false;
    second->_useAbsorbFx = false;
    // The counter enabled last holds the focus. It has only begun its count-up when Set returns
    // and still reads 100, while the unfocused one already shows 180.
    Wallet<std::int32_t>::Set(180);
    EXPECT_EQ(Label(first), "180");
    EXPECT_EQ(Label(second), "100");
    second->gameObject().SetActive(false);
    EXPECT_EQ(CurrencyHUDBase::GetFocusedHUD<IntHUD>(), first);
}

TEST_F(CurrencyHUDTest, ASecondDifferentBalanceInOneFrameIsApplied) {
    IntHUD* hud = MakeHUD<IntHUD>(nullptr);
    hud->_useAbsorbFx = false;
    Wallet<std::int32_t>::Set(90);
    // No frame runs between the two changes, so a guard that allowed one refresh per frame would
    // leave the label at 90.
    Wallet<std::int32_t>::Set(80);
    EXPECT_EQ(Label(hud), "80");
    CurrencyHUDBase::RefreshAll(typeid(IntHUD), 80, false);
    EXPECT_EQ(hud->Value(), 80);
}

TEST_F(CurrencyHUDTest, WithoutAnEffectorAGainCountsUpInAQuarterSecondWithSpacedPulses) {
    IntHUD* hud = MakeHUD<IntHUD>(nullptr);
    Wallet<std::int32_t>::Set(200);
    int frames = 0;
    while (hud->PendingCount() > 0 && frames < 60) {
        engine().Tick();
        ++frames;
    }
    // A quarter second is 15 frames at 60 frames a second; the sixteenth allows for rounding in
    // the summed frame times.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    EXPECT_EQ(Label(hud), "200");
    // Without icons, the landing hook runs once per counting frame, while pulses are spaced out to
    // two or three over the whole count.
    EXPECT_EQ(hud->landings, frames);
    EXPECT_GE(hud->pulses, 2);
    EXPECT_LE(hud->pulses, 3);
    EXPECT_EQ(hud->haptics, hud->pulses);
    IntHUD* quiet = MakeHUD<IntHUD>(nullptr, "Quiet");
    quiet->_useAbsorbFx = false;
    Wallet<std::int32_t>::Set(300);
    // Twenty frames outlast the 15-frame count-up, so the label has reached 300. With _useAbsorbFx
    // off the number still counts, but without pulses or landings.
    engine().RunFrames(20);
    EXPECT_EQ(Label(quiet), "300");
    EXPECT_EQ(quiet->pulses + quiet->landings, 0);
}

}  // namespace
}  // namespace Orrivane::UI
