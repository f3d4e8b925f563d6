/*
 * Binds the component classes of the rewarded offers to the names under which the type registry
 * knows them. Classes with click handlers also bind method names to member functions, so a handler
 * can be found by its text name. The names are plain strings and do not follow a rename in the
 * code: changing one breaks whatever still looks the type or method up by the old text.
 */
#include "game/interface/rewards/RewardTypes.h"

#include "game/interface/ads/DIISView.h"
#include "game/interface/ads/InterstitialAd.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"
#include "game/interface/rewards/plaza/MainPlaceRv.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "game/interface/rewards/timers/BrightDataObjectRVTimer.h"
#include "game/interface/rewards/timers/ButtonProduction.h"
#include "game/interface/rewards/timers/MascotObjectRVTimer.h"
#include "game/interface/rewards/timers/MoneyObjectRVTimer.h"
#include "game/interface/rewards/timers/SpeedObjectRVTimer.h"
#include "platform/core/objects/TypeRegistry.h"

void RewardTypes::Register() {
    using TALMERIX::Component::UI::ConfirmUI;
    // A class inside a namespace is registered with its full path, written with dots; a class
    // outside one uses its bare name.
    platform::TypeRegistry::Register<TALMERIX::Ads::RVCreatePoint>("TALMERIX.Ads.RVCreatePoint");
    platform::TypeRegistry::Register<MoneyObjectRVTimer>("MoneyObjectRVTimer");
    platform::TypeRegistry::Register<SpeedObjectRVTimer>("SpeedObjectRVTimer");
    platform::TypeRegistry::Register<MascotObjectRVTimer>("MascotObjectRVTimer");
    platform::TypeRegistry::Register<BrightDataObjectRVTimer>("BrightDataObjectRVTimer");
    platform::TypeRegistry::Register<RVItem>("RVItem");
    platform::TypeRegistry::Register<ButtonProduction>("ButtonProduction");
    platform::TypeRegistry::Register<SideRVUI>("SideRVUI").Method("OnClick", &SideRVUI::OnClick);
    // The popup's four buttons each need their own entry; `Init` and the other methods are called
    // from code and need none.
    platform::TypeRegistry::Register<ConfirmUI>("TALMERIX.Component.UI.ConfirmUI")
        .Method("Confirm", &ConfirmUI::Confirm)
        .Method("ConfirmPassTicket", &ConfirmUI::ConfirmPassTicket)
        .Method("FreeConfirm", &ConfirmUI::FreeConfirm)
        .Method("Cancel", &ConfirmUI::Cancel);
    platform::TypeRegistry::Register<MainPlaceRv>("MainPlaceRv");
    platform::TypeRegistry::Register<MainPlaceTriggerController>("MainPlaceTriggerController");
    // Both ways to pay for the plaza boost are bound by name here, the video button's and the pass
    // ticket button's.
    platform::TypeRegistry::Register<MainPlaceRVHandler>("MainPlaceRVHandler")
        .Method("OnClickBuffButton", &MainPlaceRVHandler::OnClickBuffButton)
        .Method("OnClickPassticketButton", &MainPlaceRVHandler::OnClickPassticketButton);
    platform::TypeRegistry::Register<TALMERIX::Ads::InterstitialAd>("TALMERIX.Ads.InterstitialAd");
    platform::TypeRegistry::Register<TALMERIX::Verdel::DIIS::DIISView>("TALMERIX.Verdel.DIIS.DIISView");
}
