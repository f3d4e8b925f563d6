#include "game/park/unlocks/UIOpenEventSubscriber.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/map/UI_MapBTN.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {
void Show(platform::Transform* entry, bool shown) {
    if (entry) {
        entry->gameObject().SetActive(shown);
    }
}
}  // namespace

void UIOpenEventSubscriber::SubscribeProcess() {
    auto* hud = Component::UI::UIIndicator::Existing();
    if (!hud) {
        return;
    }
    const bool firstStage = DB::DataManager::user.SelectedStage == Enums::Stage::Stage1;
    platform::Ref<Component::UI::UIIndicator> header(hud);
    auto mapButton = [header](bool shown) {
        if (header && header->_mapBtn) {
            header->_mapBtn->gameObject().SetActive(shown);
            header->_mapBtn->MapBtnOnOff(shown);
        }
    };
    mapButton(false);
    Bind(firstStage ? FacilityKeys::KidsDropTower01 : FacilityKeys::TicketOffice,
         Azurel::TriggerType::_Unlock, [mapButton] { mapButton(true); });
    // In the first stage the upgrade tutorial turns the shops and the upgrade button on at level 2.
    const bool shops = !firstStage || DB::DataManager::user.StageLevel() > 1;
    Show(hud->uiSkinShop.Get(), shops);
    Show(hud->uiIAPShop.Get(), shops);
    Show(hud->noadsUI.Get(), false);
    if (hud->upgradePopUp) {
        hud->upgradePopUp->SetActive(shops);
    }
}

}  // namespace TALMERIX
