/*
 * Prepares the social-follow prompts at subscription: the popup routine starts only while a
 * network is unfollowed, and the HUD button is then left alone or hidden by the saved level of the
 * first kids' ride.
 */
#include "game/interface/social/SnsEventSubscriber.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/social/SnsBtn.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {

// Stage 1's first kids' ride is past level 0.
bool FirstRideGrown() {
    const auto stage = DB::DataManager::stageDataDic.find(Enums::Stage::Stage1);
    // A missing stage or ride record counts as level 0.
    if (stage == DB::DataManager::stageDataDic.end()) {
        return false;
    }
    const auto ride = stage->second.buildingDatas.find(FacilityKeys::KidsRide01);
    return ride != stage->second.buildingDatas.end() && ride->second.Level > 0;
}

}  // namespace

void SnsEventSubscriber::SubscribeProcess() {
    if (!SnsPopUp::AllFollowBoolCheck()) {
        SnsBtn::SetSpawnSnsUI();
    }
    if (FirstRideGrown()) {
        return;
    }
    const platform::Ref<SnsBtn> button = SnsPopUp::snsBtn;
    // The handler keeps its own Ref and tests it when the event arrives, as the button may be gone
    // by then.
    BindTo("KidsRide01_Lv1", [button] {
        if (button) {
            button->gameObject().SetActive(true);
        }
    });
    if (button) {
        button->gameObject().SetActive(false);
    }
}

}  // namespace TALMERIX
