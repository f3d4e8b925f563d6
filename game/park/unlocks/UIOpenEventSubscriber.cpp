/*
 * Sets up the stage's HUD entries and its advertising in one pass, and does nothing when no HUD
 * exists. Entries that depend on progress are first set to their starting state, then bound to the
 * unlock that shows them. The interstitial schedule is started before the delayed first
 * interstitial can use it. That wait runs as a detached task, so nothing here cancels it.
 */
#include "game/park/unlocks/UIOpenEventSubscriber.h"

#include <memory>

#include "framework/ads/AdsHelper.h"
#include "framework/ads/dis/DISManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/ads/InterstitialAd.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/map/UI_MapBTN.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX {

namespace {

using Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISContext;
using Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISManager;
using Orrivane::LaunchOps::Ads::AdsHelper;

void Show(platform::Transform* entry, bool shown) {
    if (entry) {
        entry->gameObject().SetActive(shown);
    }
}

// The idle-interstitial schedule with the game's callbacks and reward popup.
void StartInterstitialSchedule() {
    // The schedule asks through these callbacks each time, so a change in ad ownership or
    // readiness counts without another Init.
    auto context = std::make_shared<DISContext>(
        [] { return !AdsHelper::Interstitial::HasNoAds(); },
        [](std::function<void()> done) {
            AdsHelper::Interstitial::Show(Orrivane::LaunchOps::Ads::EInterstitialPlacement::ad_idle,
                                          [done = std::move(done)] {
                                              if (done) {
                                                  done();
                                              }
                                              // The camera is looked up only when the ad ends, as
                                              // it may be gone by then; the schedule's own
                                              // callback has already run.
                                              if (auto* camera = CameraManager::Existing()) {
                                                  camera->ZoomReset();
                                              }
                                          });
        },
        [] { return AdsHelper::Interstitial::IsAdReady(); }, [](std::int32_t) {},
        [] { return std::string(UIOpenEventSubscriber::kPopupView); }, false);
    DISManager::Init(std::move(context), false);
    DISManager::Start();
}

// The first idle interstitial comes a while after the step; the wait outlives a stage change.
platform::Task<void> FirstInterstitial() {
    co_await platform::Tasks::Delay(UIOpenEventSubscriber::kFirstInterstitialDelay);
    // Asked after the wait, so that ads removed during those seconds still prevent the
    // interstitial. Returning here also leaves automatic exposure as it was.
    if (AdsHelper::Interstitial::HasNoAds()) {
        co_return;
    }
    DISManager::TryShowInterstitial(nullptr);
    DISManager::SetAutoInterstitialExposure(true);
    DISManager::ResetInterval();
}

}  // namespace

void UIOpenEventSubscriber::SubscribeProcess() {
    auto* hud = Component::UI::UIIndicator::Existing();
    if (!hud) {
        return;
    }
    const bool firstStage = DB::DataManager::user.SelectedStage == Enums::Stage::Stage1;
    // The map callback can run long after this method returns, so it holds a Ref and tests it
    // instead of keeping the raw pointer.
    platform::Ref<Component::UI::UIIndicator> header(hud);
    auto mapButton = [header](bool shown) {
        if (header && header->_mapBtn) {
            header->_mapBtn->gameObject().SetActive(shown);
            header->_mapBtn->MapBtnOnOff(shown);
        }
    };
    // Hidden before binding: if Bind ran its callback at once, hiding afterwards would undo it.
    mapButton(false);
    Bind(firstStage ? FacilityKeys::KidsDropTower01 : FacilityKeys::TicketOffice,
         Azurel::TriggerType::_Unlock, [mapButton] { mapButton(true); });
    Ads::InterstitialAd::BannerADStart();
    // In the first stage the upgrade tutorial turns the shops and the upgrade button on at level 2.
    const bool shops = !firstStage || DB::DataManager::user.StageLevel() > 1;
    // Stage1 at level 1 gives false and at level 2 true; other stages give true at any level.
    Show(hud->uiSkinShop.Get(), shops);
    Show(hud->uiIAPShop.Get(), shops);
    StartInterstitialSchedule();
    Show(hud->noadsUI.Get(), false);
    const auto firstInterstitial = [] { FirstInterstitial().Forget(); };
    if (firstStage) {
        // Only Stage1 waits for this unlock; elsewhere the delay starts counting right away.
        Bind(KeyStore::IS_OPEN_FACILITY_KEY, KeyStore::IS_OPEN_RV_TRIGGER_TYPE, firstInterstitial);
    } else {
        firstInterstitial();
    }
    if (hud->upgradePopUp) {
        hud->upgradePopUp->SetActive(shops);
    }
}

}  // namespace TALMERIX
