#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/stars/LevelUp.h"
#include "platform/core/loop/Application.h"
#include "tests/support/GameFixture.h"
#include "tests/support/NearLevel2Park.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using testing_support::kOfficeBuilt;
using testing_support::kRideArmed;
using testing_support::NearLevel2User;

using TALMERIX::Azurel::TriggerManager;
using TALMERIX::Component::Trigger::MoneyTrigger;

constexpr const char* kOfficePad = "TicketOffice_Unlock";
constexpr const char* kRidePad = "KidsRide01_Unlock";
// The ticket office's price in the Stage1 table.
constexpr int kOfficePrice = 20;

enum Step {
    kPlayed = 0,
    kBoot,
    kArmed,
    kToPad,
    kDraining,
    kResumed,
    kPaid,
    kNext,
    kKept,
};
constexpr std::array<const char*, 9> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "the ticket office's pad to show with the new park's money, and nothing after it",
    "the avatar to walk onto the ticket office's pad",
    "the money to flow into the pad while the avatar stands still",
    "the restarted park to show the pad's remaining price and the matching money",
    "the pad to be paid within a second, the office built and the money down by the price",
    "the first kids' ride's pad to appear",
    "the reloaded park to keep the office built and the ride's pad armed",
};

const MoneyTrigger* PadOf(const char* key) {
    return TriggerManager::Instance().FindTrigger(key);
}
bool Shown(const char* key) {
    const MoneyTrigger* pad = PadOf(key);
    return pad && pad->gameObject().activeInHierarchy();
}
float Money() {
    return TALMERIX::DB::DataManager::user.StageMoney();
}
bool OfficeBuilt() {
    const auto* office = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    return office && office->isBuilt();
}

// The money a new park starts with: the reward of Stage1's first level.
float StartMoney() {
    return static_cast<float>(
        TALMERIX::GameInfo::StageSettingInfo[Enums::Stage::Stage1].LevelInfo[1].RewardMoney);
}

// A new park: only the ticket office's pad shows; the player walks onto it, stands half a second and the
// game is killed mid-drain (no more frames, nothing saved on the way out).
int WalkOnAndBeKilled(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    // The armed pads show when the park becomes playable.
    if (!engine.RunUntil(60 * 3, [] { return Shown(kOfficePad); }) || Shown(kRidePad) || OfficeBuilt()) {
        return kArmed;
    }
    if (Money() != StartMoney()) {
        return kArmed;
    }
    if (!testing_support::WalkTo(
            engine, PadOf(kOfficePad)->transform().position(), [] {}, 60 * 20)) {
        return kToPad;
    }
    engine.RunFor(0.5);
    return Money() < StartMoney() && Shown(kOfficePad) ? kPlayed : kDraining;
}

// The restarted park shows what the last physics step wrote: the pad's remaining price and the money that
// matches it. Standing on pays the rest; the office is built and the next pad appears.
int ResumeAndPay(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    const MoneyTrigger* pad = PadOf(kOfficePad);
    if (!engine.RunUntil(60 * 3, [] { return Shown(kOfficePad); }) || !pad->_text) {
        return kResumed;
    }
    const int remaining = std::stoi(pad->_text->text());
    const float money = Money();
    if (remaining <= 0 || remaining >= kOfficePrice ||
        std::abs(money + static_cast<float>(kOfficePrice - remaining) - StartMoney()) > 1.0f) {
        return kResumed;
    }
    if (!testing_support::WalkTo(
            engine, pad->transform().position(), [] {}, 60 * 20)) {
        return kToPad;
    }
    engine.RunFor(1.0);
    // The restart kept the pad's price and the money each rounded to a whole unit, so the total paid may
    // differ from the price by the one unit the resumed check allows.
    if (Shown(kOfficePad) || !OfficeBuilt() || std::abs(Money() - (StartMoney() - kOfficePrice)) > 1.0f) {
        return kPaid;
    }
    // The tutorial celebrates the opened park first, then shows the ride's pad with a camera visit.
    return engine.RunUntil(60 * 10, [] { return Shown(kRidePad); }) ? kPlayed : kNext;
}

int Reloaded(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    const bool armed = engine.RunUntil(60 * 3, [] { return Shown(kRidePad); });
    return armed && OfficeBuilt() && !Shown(kOfficePad) ? kPlayed : kKept;
}

enum LevelStep {
    kLevelPlayed = 0,
    kLevelBoot,
    kToRide,
    kPopup,
    kRewarded,
};
constexpr std::array<const char*, 5> kLevelWaitedFor = {
    "",
    "Stage1 to become playable",
    "the avatar to walk onto the first kids' ride's pad",
    "the level-up popup to open at level 2",
    "the continue tap to pay level 2's reward and close the popup",
};

TALMERIX::Azurel::LevelUp* ShownPopup() {
    auto* popup = platform::Object::FindObjectOfType<TALMERIX::Azurel::LevelUp>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

int PayOnToLevel2(platform::Engine& engine) {
    // The tutorial's camera visit of the armed pad holds the avatar a moment, then frees it.
    if (!testing_support::BootIntoStage1(engine) ||
        !engine.RunUntil(60 * 3, [] { return Shown(kRidePad); }) ||
        !engine.RunUntil(60 * 3, [] { return !UIJoystick::Instance().isjoyStickMove; }) ||
        !engine.RunUntil(60 * 10, [] { return UIJoystick::Instance().isjoyStickMove; })) {
        return kLevelBoot;
    }
    if (!testing_support::WalkTo(
            engine, PadOf(kRidePad)->transform().position(), [] {}, 60 * 30)) {
        return kToRide;
    }
    if (!engine.RunUntil(60 * 8, [] { return ShownPopup() != nullptr; }) ||
        TALMERIX::DB::DataManager::user.StageLevel() != 2) {
        return kPopup;
    }
    const auto& level2 = TALMERIX::GameInfo::StageSettingInfo[Enums::Stage::Stage1].LevelInfo[2];
    const float money = Money();
    const float candy = TALMERIX::DB::DataManager::user.Candy();
    if (!testing_support::TapOrSayWhy(engine, ShownPopup()->continueButton.Get())) {
        return kRewarded;
    }
    const bool closed = engine.RunUntil(60 * 5, [] { return ShownPopup() == nullptr; });
    return closed && Money() == money + static_cast<float>(level2.RewardMoney) &&
                   TALMERIX::DB::DataManager::user.Candy() == candy + static_cast<float>(level2.RewardCandy)
               ? kLevelPlayed
               : kRewarded;
}

class PayPadsPlay : public testing_support::GameTest {};

// A new park: the player walks the avatar onto the ticket office's pay pad, the game dies mid-drain and
// restarts with the pad's remaining price and the matching money; standing on pays the rest, the office
// is built and the first ride's pad appears; a reload keeps all of it.
TEST_F(PayPadsPlay, TheFirstPadDrainsBuildsTheOfficeAndArmsTheNextAcrossRestarts) {
    for (const auto& run : {WalkOnAndBeKilled, ResumeAndPay, Reloaded}) {
        const int step = RunGame(run);
        ASSERT_GE(step, 0) << "the boot failed";
        ASSERT_EQ(step, kPlayed) << "waited in vain for " << kWaitedFor.at(static_cast<std::size_t>(step));
    }
}

// Paying the first kids' ride's pad brings the stars to level 1's threshold: the gauge levels up, the
// popup opens and its continue button pays level 2's reward in money and candy.
TEST_F(PayPadsPlay, PayingOnToTheThresholdOpensTheLevelUpPopupThatPaysItsReward) {
    PlantJson("User", NearLevel2User());
    PlantJson("Stage1", kOfficeBuilt);
    PlantJson("Stage1_Trigger", kRideArmed);
    const int step = RunGame(PayOnToLevel2);
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kLevelPlayed) << "waited in vain for "
                                  << kLevelWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace
