/*
 * Plays three ways to earn a reward in a booted Stage1: a money pickup, the side panel and the
 * plaza boost. The fixture plants the save files and the ad settings before the game starts, then
 * each test hands RunGame one step function that drives the engine frame by frame. That function
 * returns 0 on success or the number of the wait that failed, and the test looks that number up in
 * the array of messages beside the enum. Each step depends on the state the one before it left, so
 * the first failure ends the play.
 */
#include <array>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/AdBuff.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/interface/rewards/plaza/MainPlaceRv.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Files.h"
#include "platform/render/cameras/Camera.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using Orrivane::Ads::AdManager;
using TALMERIX::AdBuff;
using TALMERIX::Component::GameObjects::Buildings::BuildingMoneySpawner;
using TALMERIX::Component::UI::ConfirmUI;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;

// A park at level 2 whose ticket office and first drop tower are built and whose chain has nothing left
// to pay, so no pad lies in the way and the money pickup pays its share of the base 200.
std::string Level2User() {
    // The raw string is closed and reopened around the version so that the save carries the
    // version of the running application.
    return R"({"stageMoneys":[500,0,0,0,0,0,0],"passTicket":0,"stageStarData":{"Stage1":{"LevelMax":false,)"
           R"("StarLevel":2,"StarPoint":0}},"Version":")" +
           platform::Application::version() + R"("})";
}
// The ticket office and the staff office are staffed, so visitors come in and pay at the office.
constexpr const char* kBuilt =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("MainPlace":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("Office":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("KidsDropTower01":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,)"
    R"("SaveMoney":0}}})";
// All three trigger maps are present but empty, which is what leaves the chain with nothing to
// pay.
constexpr const char* kNothingToPay =
    R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})";

float Money() {
    return DataManager::user.StageMoney();
}

// A popup object that exists but is inactive counts as closed, so null covers both the time before
// it opens and the time after it is put away.
ConfirmUI* OpenPopup() {
    auto* popup = platform::Object::FindObjectOfType<ConfirmUI>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

// Null means that no active pickup of this kind exists, so callers wait for a non-null result
// before they use it.
RVItem* ShownPickup(RVItemType kind) {
    for (RVItem* item : platform::Object::FindObjectsOfType<RVItem>()) {
        if (item->gameObject().activeInHierarchy() && item->Type() == kind) {
            return item;
        }
    }
    return nullptr;
}

// The free spawn point of the first area nearest the avatar, the earlier of two equally near.
platform::Vector3 NearestFirstAreaPoint() {
    const platform::Vector3 from = TALMERIX::Component::Players::Player::Instance().transform().position();
    platform::Vector3 best;
    float distance = 1e9f;
    // A missing point gets the distance 1e9, which is not below the starting distance, so its null
    // pointer is not dereferenced. The strict comparison is also what keeps the earlier of two
    // equal points.
    for (int i = 0; i < 3; ++i) {
        const auto* point = platform::GameObject::Find("Area0Points_" + std::to_string(i));
        const float d = point ? platform::Vector3::Distance(from, point->transform().position()) : 1e9f;
        if (d < distance) {
            distance = d;
            best = point->transform().position();
        }
    }
    return best;
}

bool Near(platform::Vector3 a, platform::Vector3 b) {
    return platform::Vector3::Distance(a, b) < 0.01f;
}

class RewardsPlay : public testing_support::GameTest {
protected:
    // The base SetUp runs first, and the files must be planted here because the game is started
    // later, from the test body.
    void SetUp() override {
        GameTest::SetUp();
        PlantJson("User", Level2User());
        PlantJson("Stage1", kBuilt);
        PlantJson("Stage1_Trigger", kNothingToPay);
        // Short videos that always fill and always reward.
        const nlohmann::json settings = {
            {"AdMediation",
             {{"rewarded",
               {{"fillRate", 1.0}, {"loadDelay", 0.5}, {"showDuration", 2.0}, {"rewardRate", 1.0}}}}}};
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no play runs without
        // these ad settings.
        ASSERT_TRUE(
            platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(), settings.dump()));
    }
};

// The values index kPickupWaitedFor, so the enumerators and the messages must stay in the same
// order. Slot 0 is success and has no message.
enum PickupStep { kPickupPlayed = 0, kPickupBoot, kAppeared, kOnIt, kPaid, kRespawn };
constexpr std::array<const char*, 6> kPickupWaitedFor = {
    "",
    "Stage1 to be playable with a rewarded video loaded",
    "a money pickup at the free point nearest the avatar after its delay",
    "the confirm popup once the avatar stands on the pickup with the stick released",
    "the video to add the popup's amount with a flight of money icons",
    "the money timer to wait its post-use respawn",
};

int TakeTheMoneyPickup(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine) ||
        !engine.RunUntil(60 * 30, &AdManager::IsRewardedAdReady)) {
        return kPickupBoot;
    }
    platform::Vector3 expected;
    // The nearest point is worked out again on each check, before the pickup is looked for. When
    // the wait ends, expected therefore belongs to the avatar's position in the very frame the
    // pickup was seen.
    const bool appeared = engine.RunUntil(60 * 75, [&expected] {
        expected = NearestFirstAreaPoint();
        return ShownPickup(RVItemType::Money) != nullptr;
    });
    // The test of appeared comes first because ShownPickup may return null when the wait ran out.
    if (!appeared || !Near(ShownPickup(RVItemType::Money)->transform().position(), expected)) {
        return kAppeared;
    }
    if (!testing_support::WalkTo(
            engine, expected, [] {}, 60 * 20) ||
        !engine.RunUntil(60 * 2, [] { return OpenPopup() != nullptr; })) {
        return kOnIt;
    }
    // Text, amount and balance are read before the tap, since the popup is expected to be gone
    // afterwards. The label has one character in front of the number, which substr(1) drops so
    // that stof can parse the rest.
    const std::string shown = OpenPopup()->_moneyValueText->text();
    const float amount = std::stof(shown.substr(1));
    const float before = Money();
    if (!testing_support::TapOrSayWhy(engine, OpenPopup()->_confirmBTN.Get())) {
        return kOnIt;
    }
    UIIndicator& hub = *UIIndicator::Existing();
    bool flew = false;
    // The flight of icons may be over before the balance changes, or start after it, so flew
    // remembers any frame in which an icon existed. The balance must match exactly, so other
    // income or spending during the wait would make it fail.
    const bool paid = engine.RunUntil(60 * 15, [&] {
        flew = flew || hub.moneyUITrf->childCount() > 0;
        return Money() == before + amount && flew;
    });
    // The two accepted amounts are 30 % and 50 % of the base 200. They are whole numbers, so
    // comparing floats for equality is exact here.
    if (!paid || (amount != 60.0f && amount != 100.0f)) {
        return kPaid;
    }
    ObjectRVTimer* timer =
        TALMERIX::Azurel::TriggerManager::Instance().RVCreatePoint->Timer(RVItemType::Money);
    // The Respawn state alone doesn't tell which delay is running, so the coroutine's duration is
    // compared with the post-use time as well. The pointer is tested before its duration is read.
    const bool respawning = engine.RunUntil(60 * 5, [timer] {
        return timer->_state == RVTimer::TimerState::Respawn && timer->_timerCoroutine &&
               timer->_timerCoroutine->duration == static_cast<float>(timer->_data->PostUseRespawnTime);
    });
    return respawning && OpenPopup() == nullptr ? kPickupPlayed : kRespawn;
}

TEST_F(RewardsPlay, AMoneyPickupAppearsOpensItsPopupAndAVideoPaysIt) {
    const int step = RunGame(TakeTheMoneyPickup);
    // A negative step must stop the test here: cast to size_t it would become a huge index and
    // at() would throw.
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPickupPlayed) << "waited in vain for "
                                   << kPickupWaitedFor.at(static_cast<std::size_t>(step));
}

enum SideStep { kSidePlayed = 0, kSideBoot, kSlidIn, kCandy };
constexpr std::array<const char*, 4> kSideWaitedFor = {
    "",
    "Stage1 to be playable with a rewarded video loaded",
    "the side panel to slide in after its delay",
    "a tap to add the panel's candy",
};

int TapTheSidePanel(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine) ||
        !engine.RunUntil(60 * 30, &AdManager::IsRewardedAdReady)) {
        return kSideBoot;
    }
    SideRVUI* side = UIIndicator::Existing()->sideRV.Get();
    // The panel counts as slid in once its x is exactly the visible position and it accepts
    // clicks; a tap before that would prove nothing about the reward.
    if (side == nullptr || !engine.RunUntil(60 * 70, [side] {
            return side->panel->anchoredPosition().x == side->_visibleX && side->_clickable;
        })) {
        return kSlidIn;
    }
    // Balance and grant are both taken before the tap, which fixes the expected total, for example
    // 3 + 2 = 5, whatever the panel offers afterwards.
    const float candy = DataManager::user.Candy();
    const float grant = side->GrantCost();
    if (!testing_support::TapOrSayWhy(engine, side->gameObject().GetComponent<platform::Button>())) {
        return kCandy;
    }
    const bool added =
        engine.RunUntil(60 * 10, [candy, grant] { return DataManager::user.Candy() == candy + grant; });
    // A grant of 0 would satisfy the equality at once without any reward, so a positive grant is
    // required too.
    return added && grant > 0.0f ? kSidePlayed : kCandy;
}

TEST_F(RewardsPlay, TheSidePanelSlidesInAndATapWithAVideoAddsCandy) {
    const int step = RunGame(TapTheSidePanel);
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kSidePlayed) << "waited in vain for "
                                 << kSideWaitedFor.at(static_cast<std::size_t>(step));
}

// As with the other plays, the order must match the messages in kPlazaWaitedFor.
enum PlazaStep { kPlazaPlayed = 0, kPlazaBoot, kCanvas, kBoost, kDouble, kCoolDown };
constexpr std::array<const char*, 6> kPlazaWaitedFor = {
    "",
    "Stage1 to be playable with a rewarded video loaded",
    "the plaza canvas to pop up when the avatar walks in",
    "the video button to start the boost",
    "a service of the drop tower to pay double during the boost",
    "the boost to end in its cool-down",
};

int BoostThePlaza(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine) ||
        !engine.RunUntil(60 * 30, &AdManager::IsRewardedAdReady)) {
        return kPlazaBoot;
    }
    MainPlaceTriggerController& volume = *MainPlaceRv::Instance().trigger;
    if (!testing_support::WalkTo(
            engine, volume.transform().position(), [] {}, 60 * 20) ||
        !engine.RunUntil(60, [&volume] { return volume.rvCanvas->enabled(); })) {
        return kCanvas;
    }
    // The tap below aims at a projected point, so the canvas gets a second to settle before the
    // button's position is read.
    engine.RunFor(1.0);
    const auto* button = platform::GameObject::Find("ADBTN");
    // The button has a place in the world, so its position goes through the main camera to become
    // the screen point for the pointer.
    const platform::Vector3 screen =
        platform::Camera::main()->WorldToScreenPoint(button->transform().position());
    platform::Input::PointerDown({screen.x, screen.y});
    // The frames between press and release let the game see the pointer held down before it goes
    // up.
    engine.RunFrames(2);
    platform::Input::PointerUp({screen.x, screen.y});
    if (!engine.RunUntil(60 * 10, [] { return AdBuff::Instance().RvList == MainPlaceRvList::Dollars; })) {
        return kBoost;
    }
    // The first service of any facility during the boost, and what one service of it pays.
    std::map<BuildingMoneySpawner*, int> piles;
    // The piles may already hold money from before the boost, so each starts with its present
    // amount as the baseline.
    for (BuildingMoneySpawner* pile : platform::Object::FindObjectsOfType<BuildingMoneySpawner>()) {
        piles[pile] = pile->Money;
    }
    int paid = 0;
    // If no service pays in time, paid stays 0 and single stays -1; 0 differs from -2, so the
    // check below reports kDouble.
    int single = -1;
    engine.RunUntil(60 * 55, [&] {
        // Each frame compares a pile with its amount in the frame before, and the reference
        // binding writes the new amount back into the map. With an income of 5, a pile going from
        // 20 to 30 gives paid 10 and single 5, which is double. Once paid is set, later changes
        // are not recorded.
        for (auto& [pile, before] : piles) {
            if (pile->Money != before && paid == 0 && !pile->_buildingIncome.empty()) {
                paid = pile->Money - before;
                single = pile->_buildingIncome.at(0);
            }
            before = pile->Money;
        }
        // Waiting longer is pointless once the boost has ended, as a payment after that would be
        // at the normal rate.
        return paid != 0 || AdBuff::Instance().RvList != MainPlaceRvList::Dollars;
    });
    if (paid != 2 * single) {
        return kDouble;
    }
    // Reaching the cool-down is not enough: the buff must also be back at 1 when it is seen.
    return engine.RunUntil(60 * 70, [] { return AdBuff::Instance().RvList == MainPlaceRvList::CoolDown; }) &&
                   AdBuff::Instance().BuffAmount == 1
               ? kPlazaPlayed
               : kCoolDown;
}

TEST_F(RewardsPlay, ThePlazaVideoButtonStartsADoubleIncomeBoostThatEndsInItsCoolDown) {
    const int step = RunGame(BoostThePlaza);
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlazaPlayed) << "waited in vain for "
                                  << kPlazaWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace
