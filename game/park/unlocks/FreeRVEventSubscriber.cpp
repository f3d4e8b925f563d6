/*
 * Offers a free ride through a chain of steps: a pad reaction starts a delayed routine, the
 * routine fills and opens a pooled popup, and confirming it calls Take. Take stores the flag that
 * SubscribeProcess checks, so an offer left unconfirmed does not use up the ride.
 */
#include "game/park/unlocks/FreeRVEventSubscriber.h"

#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/park/TriggerManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX {

void FreeRVEventSubscriber::SubscribeProcess() {
    if (DB::DataManager::user.SelectedStage != Enums::Stage::Stage1 ||
        platform::PlayerPrefs::GetInt(kTakenKey) == 1) {
        return;
    }
    // The reaction may run long after this subscriber is gone, so it captures the manager as a Ref
    // and uses it to host the routine.
    const platform::Ref<Azurel::TriggerManager> host = triggerManager;
    // If the facility is already built, the reaction runs during this call, so the delay then
    // counts from the stage load.
    Bind(key, type, [host] {
        if (host) {
            host->StartCoroutine(OfferLater());
        }
    });
}

platform::Routine FreeRVEventSubscriber::OfferLater() {
    co_await platform::WaitSeconds{kOfferDelay};
    OpenOffer();
}

void FreeRVEventSubscriber::OpenOffer() {
    const std::string name = platform::Enum<RideState>::Name(RideState::KickScooter);
    const auto row = GameInfo::RvItemSetting.find(name);
    auto* hub = Component::UI::UIIndicator::Existing();
    auto& pool = ObjectPool::Instance();
    platform::GameObject* popup = pool.GetObjectFromPool(KeyStore::UI_RVPopUp);
    auto* confirm = popup != nullptr ? pool.FindComponent<Component::UI::ConfirmUI>(popup) : nullptr;
    if (row == GameInfo::RvItemSetting.end() || confirm == nullptr || hub == nullptr) {
        platform::Log::Error("[FreeRVEventSubscriber] the free ride needs the \"" + name +
                             "\" reward, the confirm popup and the HUD; no offer");
        return;
    }
    // The lambda owns a copy of the reward's name key and needs neither the table row nor this
    // function's locals when the player confirms.
    confirm->FreeInit([buff = row->second.nameKey] { Take(buff); }, row->second, RideState::KickScooter);
    hub->PopUpUI_Open(confirm->PopUpTrf());
}

void FreeRVEventSubscriber::Take(const std::string& buffName) {
    RVItem::RideOn(buffName, RideState::KickScooter);
    // The speed timer is optional: without a manager, a create point or that timer, the ride still
    // starts and still counts as taken.
    if (auto* triggers = Azurel::TriggerManager::Existing(); triggers && triggers->RVCreatePoint) {
        if (ObjectRVTimer* speed = triggers->RVCreatePoint->Timer(RVItemType::Speed)) {
            speed->UseRV();
        }
    }
    // From now on SubscribeProcess returns before binding anything.
    platform::PlayerPrefs::SetInt(kTakenKey, 1);
    platform::PlayerPrefs::Save();
}

}  // namespace TALMERIX
