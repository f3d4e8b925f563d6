/*
 * Takes the game from one park to another in two parts. Begin does the first at once: it raises
 * the loading screen, saves the old stage and ends the waiting loops. MoveStage then runs over the
 * next frames, waiting for the curtain, stopping the old park, writing the new stage into the
 * player record and loading its scene. The order matters, as stage data is saved while the record
 * still names the old stage, and the record changes only when the old park has stopped.
 */
#include "game/interface/map/StageSwitch.h"

#include <vector>

#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/interface/Loading.h"
#include "game/interface/ads/InterstitialAd.h"
#include "game/interface/popups/SnsPopUp.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"

using TALMERIX::DB::DataManager;

void StageSwitch::SetPark(std::shared_ptr<StageSwitchPark> park) {
    // A null park is not an error: the next Park() call finds the slot empty and builds the
    // default one.
    park_ = std::move(park);
}

std::shared_ptr<StageSwitchPark> StageSwitch::Park() {
    if (!park_) {
        park_ = std::make_shared<StageSwitchPark>();
    }
    return park_;
}

void StageSwitch::Begin(Enums::Stage stage) {
    Loading::SetLoading();
    // The old scene's stage-level gauge must no longer hear the saves of the switch.
    DataManager::user.OnValueChanged = nullptr;
    SaveRecords();
    StopLoops();
    MoveStage(stage).Forget();
}

void StageSwitch::SaveRecords() {
    DataManager::SaveStage_Data();
    DataManager::SaveUser_Data(false);
}

void StageSwitch::StopLoops() {
    if (auto* interstitial = TALMERIX::Ads::InterstitialAd::Existing()) {
        interstitial->StopInterstitialAdLoop();
    }
    SnsPopUp::StopPopupWaiting();
}

platform::Task<void> StageSwitch::MoveStage(Enums::Stage stage) {
    TALMERIX::ExtensionMethods::isCancel = true;
    if (Loading::load && Loading::load->progressBar) {
        Loading::load->progressBar->set_fillAmount(0.0f);
    }
    co_await WaitForCurtain();
    co_await StopPark();
    DataManager::user.SelectedStage = stage;
    DataManager::SaveUser_Data(false);
    // The enumerator's own name is the scene name, so renaming a stage without renaming its scene
    // breaks the load.
    co_await Park()->LoadSceneAsync(platform::Enum<Enums::Stage>::Name(stage));
}

platform::Task<void> StageSwitch::WaitForCurtain() {
    float waited = 0.0f;
    // Tested before the first wait, so a screen already covered costs no frame.
    while (!Loading::isAnimStart) {
        if (waited >= kCurtainWatchdogSeconds) {
            platform::Log::Warning(
                "[StageSwitch] the curtain did not report the screen covered within 3 s; "
                "the switch goes on");
            co_return;
        }
        co_await platform::Tasks::NextFrame();
        // Unscaled time keeps the watchdog counting while the game's time scale is zero; at 60
        // frames a second it gives up after about 180 frames.
        waited += platform::Time::unscaledDeltaTime();
    }
}

platform::Task<void> StageSwitch::StopPark() {
    // Held for the whole stop, so that a park put in meanwhile cannot pull this one away.
    const std::shared_ptr<StageSwitchPark> park = Park();
    co_await park->VisitorAllStop();
    // Visitors are stopped and given one frame before the facilities, workers and pads they use
    // are stopped.
    co_await platform::Tasks::NextFrame();
    std::vector<platform::Task<void>> stops;
    stops.push_back(park->BuildingAllStop());
    stops.push_back(park->WorkerAllStop());
    stops.push_back(park->TriggerAllStop());
    // The other three stops overlap, and the switch goes on only when the slowest has ended.
    co_await platform::Tasks::WhenAll(std::move(stops));
}
