/*
 * Carries out the cheat panel's buttons and keeps their colours and labels in step with the state
 * they switch. CheatInit prepares the log viewer and may hide the panel, while CheatStart opens it
 * and reads the current ads state back into the switch. Both rely on DataManager::cheat for the
 * cheat mode; the avatar boost has its own flag on the ProductionManager. Widget references may be
 * unset, so they are tested before use.
 */
#include "game/interface/cheat/Cheat.h"

#include <array>

#include "framework/ads/AdsHelper.h"
#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/cheat/DevelopmentOnly.h"
#include "game/interface/cheat/StageJump.h"
#include "game/interface/map/UIMap.h"
#include "game/interface/popups/SnsPopUp.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/GameAnalytics.h"

namespace TALMERIX::Cheats {

using DB::DataManager;
using Orrivane::LaunchOps::Ads::AdsHelper;
using Players = Component::Players::Player;

namespace {

constexpr platform::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr platform::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kBlinkSeconds = 0.5f;
constexpr int kCheatMoney = 100000;
constexpr float kCheatTickets = 10.0f;
constexpr float kCheatCandy = 10.0f;
constexpr int kBoostSpeed = 6;
constexpr int kBoostCarry = 15;

}  // namespace

void Cheat::Awake() {
    DevelopmentOnly::Keep(*this);
}

void Cheat::Start() {
    if (DataManager::cheat) {
        CheatStart();
    }
}

void Cheat::CheatInit() {
    // Outside development builds the object is being removed, so no further set-up is done on it.
    if (!DevelopmentOnly::Keep(*this)) {
        return;
    }
    if (platform::GameObject* viewer = platform::GameObject::Find(kLogViewerName)) {
        reporter = viewer->GetComponent<platform::LogViewer>();
        reporterGUI = viewer->GetComponent<platform::LogViewerGUI>();
    }
    // The viewer and its GUI are switched as a pair; with one of them missing neither is touched
    // here, and ReportBTN returns early as well.
    if (reporter && reporterGUI) {
        reporter->set_enabled(false);
        reporterGUI->set_enabled(false);
    } else {
        platform::Log::Warning(std::string("[Cheat] no log viewer \"") + kLogViewerName +
                               "\" in the scene; its switch does nothing");
    }
    if (!DataManager::cheat) {
        gameObject().SetActive(false);
    }
}

void Cheat::CheatStart() {
    // Set before the activation because Start reads it. A Start that follows the first activation
    // comes through here again and repeats the set-up, with skipBound_ keeping the skip listener
    // single.
    DataManager::cheat = true;
    gameObject().SetActive(true);
    if (TutorialSkipBtn) {
        // Past the end trigger there is no tutorial left to skip, so the button goes; at the
        // trigger itself or earlier it stays and gets its listener.
        if (ProductionManager::Instance().tutorialOrder >
            static_cast<int>(TutorialOrder::TutorialEnd_Trigger)) {
            TutorialSkipBtn->gameObject().SetActive(false);
        } else if (!skipBound_) {
            skipBound_ = true;
            TutorialSkipBtn->onClick().AddListener([] { ProductionManager::Instance().TutorialSkipBtn(); });
        }
    }
    if (AdsHelper::Interstitial::IsOnSkippedCheat() || AdsHelper::Interstitial::HasNoAds()) {
        if (Adtext) {
            Adtext->SetText("광고OFF");
        }
        Paint(AdBtn.Get(), kWhite);
        if (Adimage) {
            Adimage->gameObject().SetActive(true);
        }
    } else {
        if (Adtext) {
            Adtext->SetText("광고ON");
        }
        Paint(AdBtn.Get(), kYellow);
        if (Adimage) {
            Adimage->gameObject().SetActive(false);
        }
    }
}

void Cheat::VerCheckBTN() {
    platform::Services::Get<platform::GameAnalytics>().ConfigureBuild(platform::Application::version());
    platform::Log::Info(platform::Application::version());
}

void Cheat::MoneyCheatBTN() {
    DataManager::user.AddMoney(kCheatMoney);
}

void Cheat::TicketCheatBTN() {
    // Goes through the setter with the current balance plus the grant: from 4 tickets it asks for
    // 14.
    DataManager::user.set_PassTicket(DataManager::user.PassTicket() + kCheatTickets);
}

void Cheat::CandyCheatBTN() {
    DataManager::user.set_Candy(DataManager::user.Candy() + kCheatCandy);
}

void Cheat::ADCheatBTN() {
    // Either flag is enough to count as skipped, so the click then turns ads on for both kinds.
    bool skipped =
        AdsHelper::Interstitial::IsOnSkippedCheat() || AdsHelper::RewardedVideo::IsOnSkippedCheat();
    if (AdsHelper::Interstitial::HasNoAds()) {
        if (Adtext) {
            Adtext->SetText("상품존재");
        }
        Paint(AdBtn.Get(), kRed);
        if (Adimage) {
            Adimage->gameObject().SetActive(true);
        }
        StartTask([this] { return BlinkAdSwitch(); }).Forget();
        // With the no-ads state present the interstitial flag alone decides: if it is false and
        // the rewarded one is true, the click leads to ShowAdsOff.
        skipped = AdsHelper::Interstitial::IsOnSkippedCheat();
    }
    if (skipped) {
        ShowAdsOn();
    } else {
        ShowAdsOff();
    }
}

void Cheat::ShowAdsOn() {
    if (Adtext) {
        Adtext->SetText("광고ON");
    }
    Paint(AdBtn.Get(), kYellow);
    // Both flags are written with the same value here and in ShowAdsOff, so the next click finds
    // them in agreement.
    AdsHelper::Interstitial::set_IsOnSkippedCheat(false);
    AdsHelper::RewardedVideo::set_IsOnSkippedCheat(false);
    if (Adimage) {
        Adimage->gameObject().SetActive(false);
    }
    AdsHelper::Banner::Show();
}

void Cheat::ShowAdsOff() {
    if (Adtext) {
        Adtext->SetText("광고OFF");
    }
    Paint(AdBtn.Get(), kWhite);
    AdsHelper::Interstitial::set_IsOnSkippedCheat(true);
    AdsHelper::RewardedVideo::set_IsOnSkippedCheat(true);
    if (Adimage) {
        Adimage->gameObject().SetActive(true);
    }
    AdsHelper::Banner::Hide();
}

platform::Task<void> Cheat::BlinkAdSwitch() {
    // The delay comes before each colour, so the first change shows after 0.5 s and the last,
    // white, after 2.5 s.
    for (const platform::Color color : std::array{kWhite, kRed, kWhite, kRed, kWhite}) {
        co_await platform::Tasks::Delay(kBlinkSeconds);
        Paint(AdBtn.Get(), color);
    }
}

void Cheat::POPupBTN() {
    // Once every follow is done the popup has no more use, so the button hides itself instead of
    // opening it.
    if (SnsPopUp::AllFollowBoolCheck()) {
        if (PopUpBtn) {
            PopUpBtn->gameObject().SetActive(false);
        }
        return;
    }
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_SNSPopUp");
    auto* sns = popup != nullptr ? popup->GetComponent<SnsPopUp>() : nullptr;
    // One test covers both an empty pool and a pooled object without the component; past it, popup
    // is known to be set.
    if (sns == nullptr) {
        platform::Log::Error("[Cheat] the pool holds no social popup");
        return;
    }
    popup->transform().set_localScale(platform::Vector3::one());
    sns->SetSnsPopupUI_Init();
    Players::PlayerMove(true);
}

void Cheat::ReportBTN() {
    if (!reporter || !reporterGUI) {
        return;
    }
    // The viewer's own enabled state is the switch's memory, and the GUI is set to follow it, so
    // the two cannot drift apart through this button.
    const bool on = !reporter->enabled();
    reporter->set_enabled(on);
    reporterGUI->set_enabled(on);
    Paint(ReportBtn.Get(), on ? kCyan : kWhite);
}

void Cheat::ResetBTN() {
    platform::Log::Info("리셋");
    // Wipe first, then quit: the session ends instead of playing on with values loaded before the
    // deletion.
    LocalDatabase::DeleteAllData();
    platform::Application::Quit();
}

void Cheat::StageToMoveBTN(bool Jump) {
    platform::GameObject* map = ObjectPool::Instance().GetObjectFromPool("UI_Map");
    auto* uiMap = map != nullptr ? ObjectPool::Instance().FindComponent<UIMap>(map) : nullptr;
    // Tested before the stage is finished, so a missing map leaves the player's progress
    // untouched.
    if (uiMap == nullptr) {
        platform::Log::Error("[Cheat] the pool holds no stage map");
        return;
    }
    // Read before the stage is finished, so the target is worked out from the stage selected at
    // the click even if finishing it changes the selection.
    const Enums::Stage selected = DataManager::user.SelectedStage;
    StageJump::FinishSelectedStage();
    uiMap->MoveStage(StageJump::Target(selected, Jump), true);
}

void Cheat::PlayerCheat() {
    ProductionManager& director = ProductionManager::Instance();
    Players& avatar = Players::Instance();
    director.cheat = !director.cheat;
    if (director.cheat) {
        avatar.PlayerCheat(kBoostSpeed, kBoostCarry);
    } else {
        // No earlier values are kept for the way back; the avatar's own power and speed set-up is
        // run again instead.
        avatar.PlayerPowerSetting();
        avatar.PlayerSpeedSetting();
    }
    Paint(PlayerCheatBtn.Get(), director.cheat ? kGreen : kWhite);
}

void Cheat::TimeMultiplierCheat() {
    timeCheat = !timeCheat;
    // The time scale is global, so this speeds up the game as a whole; switching off writes
    // originSpeed, not the scale found before.
    platform::Time::set_timeScale(timeCheat ? speedMultiplier : originSpeed);
    Paint(TimeCheatBtn.Get(), timeCheat ? kGreen : kWhite);
}

// Ignores a null button and one without an image, which lets callers pass an unset reference's
// Get() directly.
void Cheat::Paint(platform::Button* button, platform::Color color) {
    if (button == nullptr) {
        return;
    }
    if (auto* image = button->gameObject().GetComponent<platform::Image>()) {
        image->set_color(color);
    }
}

// The log viewer pair is left out because CheatInit finds it by name; the switch states are left
// out too and start from their defaults.
void Cheat::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Adimage", Adimage);
    visitor.Field("AdBtn", AdBtn);
    visitor.Field("Adtext", Adtext);
    visitor.Field("TutorialSkipBtn", TutorialSkipBtn);
    visitor.Field("StageMoveBtn", StageMoveBtn);
    visitor.Field("ReportBtn", ReportBtn);
    visitor.Field("PopUpBtn", PopUpBtn);
    visitor.Field("PlayerCheatBtn", PlayerCheatBtn);
    visitor.Field("TimeCheatBtn", TimeCheatBtn);
    visitor.Field("speedMultiplier", speedMultiplier);
    visitor.Field("originSpeed", originSpeed);
}

}  // namespace TALMERIX::Cheats
