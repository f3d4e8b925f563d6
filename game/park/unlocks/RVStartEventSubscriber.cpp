/*
 * Starts the reward timers and the side reward panel when the selected stage's facilities open.
 * Each timer is bound to a pad chosen by stage, and the panel follows its own rule for the first
 * stage.
 */
#include "game/park/unlocks/RVStartEventSubscriber.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/park/TriggerManager.h"

namespace TALMERIX {

FacilityKeys RVStartEventSubscriber::MoneyFacility(Enums::Stage stage) {
    switch (stage) {
        case Enums::Stage::Stage1:
            return FacilityKeys::KidsDropTower01;
        case Enums::Stage::Stage2:
        case Enums::Stage::Stage3:
            return FacilityKeys::KidsRide02;
        case Enums::Stage::Stage5:
            return FacilityKeys::KidsRide03;
        // Stages not listed above use the ticket office.
        default:
            return FacilityKeys::TicketOffice;
    }
}

FacilityKeys RVStartEventSubscriber::SpeedFacility(Enums::Stage stage) {
    // Stage1 splits the two rewards between KidsDropTower01 and Roller02; in Stage2 both wait for
    // KidsRide02.
    return stage == Enums::Stage::Stage1 ? FacilityKeys::Roller02 : MoneyFacility(stage);
}

void RVStartEventSubscriber::SubscribeProcess() {
    const Enums::Stage stage = DB::DataManager::user.SelectedStage;
    const platform::Ref<Ads::RVCreatePoint> points = triggerManager->RVCreatePoint;
    // Builds the reaction for one kind. The timer is looked up when the reaction runs, not at
    // binding, and a missing point or timer makes it do nothing.
    const auto arm = [points](RVItemType kind) {
        return [points, kind] {
            if (ObjectRVTimer* timer = points ? points->Timer(kind) : nullptr) {
                timer->Initialize();
            }
        };
    };
    Bind(MoneyFacility(stage), Azurel::TriggerType::_Unlock, arm(RVItemType::Money));
    Bind(SpeedFacility(stage), Azurel::TriggerType::_Unlock, arm(RVItemType::Speed));
    Bind(FacilityKeys::TicketOffice, Azurel::TriggerType::_Lv1, arm(RVItemType::Mascot));
    auto* hub = Component::UI::UIIndicator::Existing();
    const platform::Ref<SideRVUI> side = hub ? hub->sideRV : platform::Ref<SideRVUI>();
    // Checked after the timers are bound, so they work without the HUD or its panel.
    if (!side) {
        return;
    }
    if (stage != Enums::Stage::Stage1) {
        Bind(
            FacilityKeys::TicketOffice, Azurel::TriggerType::_Unlock,
            [side] {
                // Tested again because the panel may be gone by the time the pad is paid.
                if (side) {
                    side->Initialize();
                }
            },
            true);
    } else if (DB::DataManager::user.StageLevel() >= 2) {
        side->Initialize();
    }
}

}  // namespace TALMERIX
