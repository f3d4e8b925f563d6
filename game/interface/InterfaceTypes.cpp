/*
 * Fills the platform's type registry with the components of the game interface, tying each C++
 * type to a fixed string. Method calls chained on an entry tie further strings to member functions
 * of that same type. Maps, cheats and rewards go through Register functions of their own, called
 * from the same routine. Two start hooks are queued there as well, so the routine has to run
 * before the start-up steps do. The strings stand apart from the C++ names: renaming a class or a
 * handler in the code leaves its registered string as it was.
 */
#include "game/interface/InterfaceTypes.h"

#include "game/interface/IAPManager.h"
#include "game/interface/LoadingScreen.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/buffs/UIBuff.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/camera/CameraSettings.h"
#include "game/interface/camera/DynamicViewpoint.h"
#include "game/interface/camera/RayCasterTransparencyController.h"
#include "game/interface/cheat/CheatTypes.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/currency/UIMessege.h"
#include "game/interface/currency/UIPopUpMoney.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "game/interface/hud/LookAtMainCamera.h"
#include "game/interface/hud/PopUpJoyStick.h"
#include "game/interface/hud/TMPTextHead.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/map/MapTypes.h"
#include "game/interface/notifications/LocalPushMsg.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/popups/UIManager.h"
#include "game/interface/rewards/AdBuff.h"
#include "game/interface/rewards/RewardTypes.h"
#include "game/interface/settings/UIPermissions.h"
#include "game/interface/settings/UIPublicWebData.h"
#include "game/interface/settings/UISetting.h"
#include "game/interface/shop/UIItemShop.h"
#include "game/interface/shop/UIItemShopContents.h"
#include "game/interface/shop/UIItemShopDiscount.h"
#include "game/interface/shop/UIItemShopPackageContents.h"
#include "game/interface/shop/UIPurchasePopUp.h"
#include "game/interface/skins/StaticStarter.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/skins/shop/UIShopContents.h"
#include "game/interface/skins/shop/UIShopContentsAutoSizer.h"
#include "game/interface/skins/shop/UIShopPrevNextBTNSizer.h"
#include "game/interface/skins/shop/UIShopSwiper.h"
#include "game/interface/skins/shop/UIShopTouchCam.h"
#include "game/interface/skins/shop/UISkinShopShowingText.h"
#include "game/interface/social/SnsBtn.h"
#include "game/interface/tutorial/TutorialWindow.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"
#include "game/interface/widgets/ButtonSoundPlayer.h"
#include "game/interface/widgets/OnClickButtonScale.h"
#include "game/interface/widgets/OnClickButtonText.h"
#include "game/interface/widgets/UIAutoSizer.h"
#include "game/interface/widgets/UITriggeringActive.h"
#include "game/interface/widgets/UITubeShopCount.h"
#include "game/interface/widgets/UIWorkerListCategory.h"
#include "game/interface/widgets/UIWorkerListContents.h"
#include "game/interface/widgets/UIWorkerListScrollViewAttribute.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/StartHooks.h"

// Runs straight through and creates no component; the registry just receives types, names and
// member pointers. Taking a member's address needs the complete class, which is why the component
// headers are included above. A handler must also be accessible from here for its address to be
// taken.
void InterfaceTypes::Register() {
    // This string spells out the C++ namespaces with dots. Other entries from the very same
    // namespace, such as MoneyUI further down, use the bare class name. The registered name
    // therefore cannot be worked out from the type and has to be read from its entry.
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UIIndicator>(
        "TALMERIX.Component.UI.UIIndicator")
        .Method("PushCamChangeBtn", &TALMERIX::Component::UI::UIIndicator::PushCamChangeBtn)
        .Method("PushWorkerOffice", &TALMERIX::Component::UI::UIIndicator::PushWorkerOffice)
        .Method("PushSettingBTN", &TALMERIX::Component::UI::UIIndicator::PushSettingBTN)
        .Method("PushNoAdsPopUpBTN", &TALMERIX::Component::UI::UIIndicator::PushNoAdsPopUpBTN)
        .Method("PushSNSPopUpBTN", &TALMERIX::Component::UI::UIIndicator::PushSNSPopUpBTN)
        .Method("PushUIItemShopBTN", &TALMERIX::Component::UI::UIIndicator::PushUIItemShopBTN)
        .Method("PushUIShopBTN", &TALMERIX::Component::UI::UIIndicator::PushUIShopBTN);
    // TutorialSkipBtn is the one member of this class that gets a string here. Another handler
    // that is to be found by name needs a Method line of its own on this chain.
    platform::TypeRegistry::Register<TALMERIX::ProductionManager>("TALMERIX.ProductionManager")
        .Method("TutorialSkipBtn", &TALMERIX::ProductionManager::TutorialSkipBtn);
    platform::TypeRegistry::Register<TALMERIX::Tutorial::TutorialWindow>("TutorialWindow")
        .Method("OnClick", &TALMERIX::Tutorial::TutorialWindow::OnClick);
    // With no Method chained, the type gets a name but none of its members does. The same holds
    // for the other bare Register lines in this function.
    platform::TypeRegistry::Register<TALMERIX::CameraManager>("CameraManager");
    platform::TypeRegistry::Register<TALMERIX::RayCasterTransparencyController>(
        "RayCasterTransparencyController");
    platform::TypeRegistry::Register<TALMERIX::DynamicViewpoint>("TALMERIX.DynamicViewpoint");
    // Maps and cheats keep their own lists, so a new component of either kind belongs there.
    // Calling both lists from this point leaves start-up with a single entry point for the
    // interface's types.
    MapTypes::Register();
    CheatTypes::Register();
    platform::TypeRegistry::Register<UIManager>("UIManager");
    platform::TypeRegistry::Register<TALMERIX::CameraSettings>("CameraSettings");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::MoneyUI>("MoneyUI");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UIMessege>("UIMessege");
    platform::TypeRegistry::Register<UIPopUpMoney>("UIPopUpMoney");
    platform::TypeRegistry::Register<StaticStarter>("StaticStarter");
    using TALMERIX::UI::UIShop;
    using TALMERIX::UI::UIShopContents;
    // The using-declarations above shorten just the C++ side; the string keeps its full
    // TALMERIX.UI prefix. PushCancelBTN is also registered on UISetting and UIPurchasePopUp, and
    // each of these belongs to the type at the head of its own chain.
    platform::TypeRegistry::Register<UIShop>("TALMERIX.UI.UIShop")
        .Method("PushCancelBTN", &UIShop::PushCancelBTN)
        .Method("PrevBTNPush", &UIShop::PrevBTNPush)
        .Method("NextBTNPush", &UIShop::NextBTNPush);
    // The three PushBuyOn handlers are separate strings, so whatever names one of them picks the
    // function by the string alone.
    platform::TypeRegistry::Register<UIShopContents>("TALMERIX.UI.UIShopContents")
        .Method("PushBuyOnMoney", &UIShopContents::PushBuyOnMoney)
        .Method("PushBuyOnPassTicket", &UIShopContents::PushBuyOnPassTicket)
        .Method("PushBuyOnVideo", &UIShopContents::PushBuyOnVideo)
        .Method("PushSelectBTN", &UIShopContents::PushSelectBTN)
        .Method("PushContentMainUIBTN", &UIShopContents::PushContentMainUIBTN);
    // From here to UISkinShopShowingText the types share the TALMERIX::UI namespace with UIShop,
    // yet their strings drop the prefix that UIShop and UIShopContents carry.
    platform::TypeRegistry::Register<TALMERIX::UI::UIShopSwiper>("UIShopSwiper");
    platform::TypeRegistry::Register<TALMERIX::UI::UIShopTouchCam>("UIShopTouchCam");
    platform::TypeRegistry::Register<TALMERIX::UI::UIShopContentsAutoSizer>("UIShopContentsAutoSizer");
    platform::TypeRegistry::Register<TALMERIX::UI::UIShopPrevNextBTNSizer>("UIShopPrevNextBTNSizer");
    platform::TypeRegistry::Register<TALMERIX::UI::UISkinShopShowingText>("UISkinShopShowingText");
    platform::TypeRegistry::Register<UIWorkerListCategory>("UIWorkerListCategory");
    platform::TypeRegistry::Register<UIWorkerListContents>("UIWorkerListContents");
    platform::TypeRegistry::Register<UIWorkerListScrollViewAttribute>("UIWorkerListScrollViewAttribute");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UIBuff>("UIBuff");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UITriggeringActive>("UITriggeringActive");
    // The TALMERIX prefix is part of this string, while UIBuff two entries up goes without one, so
    // a neighbouring entry is no guide to the spelling.
    platform::TypeRegistry::Register<TALMERIX::AdBuff>("TALMERIX.AdBuff");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UITubeShopCount>(
        "TALMERIX.Component.UI.UITubeShopCount");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::OnClickButtonScale>("OnClickButtonScale");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UIAutoSizer>("UIAutoSizer");
    // The three strings all lead to the same component type, so whatever uses one of them has to
    // target a ButtonSoundPlayer.
    platform::TypeRegistry::Register<TALMERIX::Sound::ButtonSoundPlayer>("TALMERIX.Sound.ButtonSoundPlayer")
        .Method("PlaySound", &TALMERIX::Sound::ButtonSoundPlayer::PlaySound)
        .Method("MoveMap", &TALMERIX::Sound::ButtonSoundPlayer::MoveMap)
        .Method("MapAnimStart", &TALMERIX::Sound::ButtonSoundPlayer::MapAnimStart);
    // Down and Up say nothing about their class. A method string is not qualified, so it has a
    // meaning only together with the type it is chained to.
    platform::TypeRegistry::Register<TALMERIX::Component::UI::OnClickButtonText>("OnClickButtonText")
        .Method("Down", &TALMERIX::Component::UI::OnClickButtonText::Down)
        .Method("Up", &TALMERIX::Component::UI::OnClickButtonText::Up);
    platform::TypeRegistry::Register<TALMERIX::Component::UI::CanvasSetCam>(
        "TALMERIX.Component.UI.CanvasSetCam");
    platform::TypeRegistry::Register<TALMERIX::LookAtMainCamera>("TALMERIX.LookAtMainCamera");
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UI2DArrow>("TALMERIX.Component.UI.UI2DArrow");
    platform::TypeRegistry::Register<PopUpJoyStick>("PopUpJoyStick");
    platform::TypeRegistry::Register<TMPTextHead>("TMPTextHead");
    // Animation events reach these two handlers. BirthStartAnim raises Loading::isAnimStart and
    // EndDeathAnim gives the curtain back to the pool, so without these calls the animations would
    // play but neither step would follow. Awake needs no entry because it is a virtual override of
    // the base behaviour.
    platform::TypeRegistry::Register<LoadingScreen>("LoadingScreen")
        .Method("BirthStartAnim", &LoadingScreen::BirthStartAnim)
        .Method("EndDeathAnim", &LoadingScreen::EndDeathAnim);
    // PushYoutubeBTN, PushTiktokBTN and PushInstaBTN have near twins on SnsPopUp, spelled
    // PushYoutube, PushTiktok and PushInstagram. The two sets are not interchangeable.
    platform::TypeRegistry::Register<UISetting>("UISetting")
        .Method("PushSFXSoundOnOffBTN", &UISetting::PushSFXSoundOnOffBTN)
        .Method("PushBGMSoundOnOffBTN", &UISetting::PushBGMSoundOnOffBTN)
        .Method("PushHapticOnOffBTN", &UISetting::PushHapticOnOffBTN)
        .Method("PushLearnMoreBTN", &UISetting::PushLearnMoreBTN)
        .Method("PushWebIndexingBTN", &UISetting::PushWebIndexingBTN)
        .Method("PushYoutubeBTN", &UISetting::PushYoutubeBTN)
        .Method("PushTiktokBTN", &UISetting::PushTiktokBTN)
        .Method("PushInstaBTN", &UISetting::PushInstaBTN)
        .Method("PushCancelBTN", &UISetting::PushCancelBTN);
    // Cancel is registered on UIItemShop, UIPermissions and UIPublicWebData, and leads to a
    // different function on each.
    platform::TypeRegistry::Register<UIItemShop>("UIItemShop").Method("Cancel", &UIItemShop::Cancel);
    // Easily mixed up with UIShopContents above: that type has a handler per PushBuyOn variant,
    // this one has a single PushBuyingBTN.
    platform::TypeRegistry::Register<UIItemShopContents>("UIItemShopContents")
        .Method("PushBuyingBTN", &UIItemShopContents::PushBuyingBTN);
    platform::TypeRegistry::Register<UIItemShopDiscount>("UIItemShopDiscount");
    platform::TypeRegistry::Register<UIItemShopPackageContents>("UIItemShopPackageContents");
    platform::TypeRegistry::Register<UIPurchasePopUp>("UIPurchasePopUp")
        .Method("PushBuyBTN", &UIPurchasePopUp::PushBuyBTN)
        .Method("PushCancelBTN", &UIPurchasePopUp::PushCancelBTN);
    // The class is written without a namespace here, yet its string carries the TALMERIX prefix,
    // so the prefix does not prove where a type lives in the code.
    platform::TypeRegistry::Register<SnsPopUp>("TALMERIX.SnsPopUp")
        .Method("PushYoutube", &SnsPopUp::PushYoutube)
        .Method("PushTiktok", &SnsPopUp::PushTiktok)
        .Method("PushInstagram", &SnsPopUp::PushInstagram)
        .Method("CloseBtn", &SnsPopUp::CloseBtn);
    platform::TypeRegistry::Register<TALMERIX::SnsBtn>("TALMERIX.SnsBtn");
    // DisagreeBTN and Cancel are separate functions, so it matters which of the two a button that
    // closes the window names.
    platform::TypeRegistry::Register<UIPermissions>("UIPermissions")
        .Method("AgreeBTN", &UIPermissions::AgreeBTN)
        .Method("DisagreeBTN", &UIPermissions::DisagreeBTN)
        .Method("Cancel", &UIPermissions::Cancel);
    platform::TypeRegistry::Register<UIPublicWebData>("UIPublicWebData")
        .Method("Cancel", &UIPublicWebData::Cancel);
    // Before any start step: the notification texts join the list the start-up schedules, and the game
    // hears purchases before the store hands over the unfinished ones.
    platform::StartHooks::Add("LocalPushMsg.RegistMobileNotifications",
                              &LocalPushMsg::RegistMobileNotifications);
    // Add is handed a name and a function pointer, so neither function is called during Register.
    // No object goes along with the pointers, which means both functions must be callable without
    // one.
    platform::StartHooks::Add("TALMERIX.IAPManager.RegistPurchasedListener",
                              &TALMERIX::IAPManager::RegistPurchasedListener);
    RewardTypes::Register();
    platform::TypeRegistry::Register<TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI>(
        "TALMERIX.UI.PlayerUpgrade.PlayerUpgradeUI")
        .Method("OnClickCancel", &TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI::OnClickCancel);
    platform::TypeRegistry::Register<TALMERIX::UI::PlayerUpgrade::PlayerUpgradePopUpBtn>(
        "TALMERIX.UI.PlayerUpgrade.PlayerUpgradePopUpBtn")
        .Method("OnClick", &TALMERIX::UI::PlayerUpgrade::PlayerUpgradePopUpBtn::OnClick);
    // Unlike the two upgrade entries before it, this class is used without the
    // TALMERIX::UI::PlayerUpgrade namespace, and its string is bare to match.
    platform::TypeRegistry::Register<PlayerUpgradeUIContents>("PlayerUpgradeUIContents")
        .Method("OnClick", &PlayerUpgradeUIContents::OnClick);
    using TALMERIX::Component::UI::FacilityUpgradeUIContent;
    // The window itself gets just a name; the click handlers sit on the content type registered
    // next.
    platform::TypeRegistry::Register<TALMERIX::Component::UI::FacilityUpgradeUI>(
        "TALMERIX.Component.UI.FacilityUpgradeUI");
    // Letter case differs within this chain: two strings begin with Onclick and the third with
    // OnClick. Each repeats its C++ member exactly, and another casing would be a different
    // string.
    platform::TypeRegistry::Register<FacilityUpgradeUIContent>(
        "TALMERIX.Component.UI.FacilityUpgradeUIContent")
        .Method("OnclickPreviewButton", &FacilityUpgradeUIContent::OnclickPreviewButton)
        .Method("OnclickConfirmButton", &FacilityUpgradeUIContent::OnclickConfirmButton)
        .Method("OnClickConfirmBTNPassTicket", &FacilityUpgradeUIContent::OnClickConfirmBTNPassTicket);
}
