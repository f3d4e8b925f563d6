#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/rows/RvItemSettingData.h"
#include "game/data/vocabulary/GoodsType.h"
#include "game/data/vocabulary/MainPlaceRvList.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/interface/rewards/RideState.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

class PopUpJoyStick;
class UIItemShop;
class RVItem;
class SideRVUI;

namespace TALMERIX::UI {
class UIShop;
}
namespace TALMERIX::Cheats {
class Cheat;
}

namespace TALMERIX::Component::UI {

class ConfirmUI;
class UI2DArrow;
class UI_MapBTN;
class UIBuff;
class UITriggeringActive;

// The HUD hub of a stage scene: its buttons and bars, the shared popup animations, the running buff rows,
// toasts and currency flights.
class UIIndicator : public Singleton<UIIndicator> {
public:
    // HUD buttons switched off while the avatar pays on a pad.
    std::vector<platform::Ref<UITriggeringActive>> uiBTNs;
    // Parent of the buff rows.
    platform::Ref<platform::Transform> buffUITrf;
    // Parent of the flying currency icons and the default start of a flight.
    platform::Ref<platform::Transform> moneyUITrf;
    // The pop-up stick, which stores itself here when it is created.
    platform::Ref<PopUpJoyStick> joyStick;
    // The no-ads button.
    platform::Ref<platform::GameObject> _noAdsBtn;
    // The stage scene's input event system; off until the stage load lets the player in.
    platform::Ref<platform::EventSystem> eventSystem;
    // The tutorial guide text.
    platform::Ref<platform::TextMeshProUGUI> _tutoraltext;
    // The tutorial's screen-edge arrow.
    platform::Ref<UI2DArrow> _arrow2DObj;
    // The map button with its stage selector.
    platform::Ref<UI_MapBTN> _mapBtn;
    // The developer cheat panel; development builds only.
    platform::Ref<::TALMERIX::Cheats::Cheat> cheat;
    // The three counter bars, the targets of currency flights.
    platform::Ref<platform::Transform> moneyBarUITrf;
    platform::Ref<platform::Transform> passTicketBarUITrf;
    platform::Ref<platform::Transform> candyBarUITrf;
    // The HUD entry of the candy-upgrade popup.
    platform::Ref<platform::GameObject> upgradePopUp;
    // The camera-change button, shown while the avatar is on an attraction.
    platform::Ref<platform::GameObject> CamChange;
    // The icons of buff rows, and the same by sprite name.
    std::vector<std::shared_ptr<const platform::Sprite>> buffIconSprs;
    std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>> buffIconDic;
    // The HUD entries of the skin shop, the item shop and the no-ads offer.
    platform::Ref<platform::Transform> uiSkinShop;
    platform::Ref<platform::Transform> uiIAPShop;
    platform::Ref<platform::Transform> noadsUI;
    // The item shop, kept after its first opening.
    platform::Ref<UIItemShop> uiItemShop;
    // The side-panel reward.
    platform::Ref<SideRVUI> sideRV;
    // The last reward confirm popup and its component; one is open at a time.
    platform::Ref<platform::GameObject> prevPopUpUI;
    platform::Ref<ConfirmUI> confirmUI;
    // The skin shop while it is out of the pool.
    platform::Ref<::TALMERIX::UI::UIShop> uiShop;
    // The shared button looks.
    std::shared_ptr<const platform::Sprite> OrangeBtnSpr;
    std::shared_ptr<const platform::Sprite> purpleBTNSpr;
    std::shared_ptr<const platform::Sprite> grayBTNSpr;
    std::shared_ptr<const platform::Sprite> grayIconSpr;
    std::shared_ptr<const platform::Sprite> pupleIconSpr;
    // The running buff rows by key.
    std::map<std::string, platform::Ref<UIBuff>, std::less<>> timerDictionary;
    // Time since the last currency icon left; one gate for every flight.
    float timer = 0.0f;
    // Bounds of the number of icons of one flight.
    int minCurrencyObj = 2;
    int maxCurrencyObj = 12;

    // How much frame time the gate needs between two icons.
    static constexpr float kIconGate = 0.02f;

    // The registry key of a buff: the name, and for the plaza reward its phase after an underscore.
    static std::string BuffKey(std::string_view name, MainPlaceRvList mainPlace);
    // The buff icon of that name, or none.
    std::shared_ptr<const platform::Sprite> BuffIcon(std::string_view name) const;
    // How many icons a flight of `amount` launches.
    int IconCount(int amount) const;

    // Plays the open animation on a popup's scaling transform; nothing without one.
    void PopUpUI_Open(platform::Transform* popup);
    // Plays the close animation on `scaling` and then returns `popup` to the pool. A close asked while one
    // runs on the same transform is ignored.
    void PopUpUI_CloseToReturn(platform::GameObject* popup, platform::Transform* scaling);
    // Starts the map button's attention animation: a new stage became reachable.
    void MapBtn_AnimStart();
    // Shows or hides the map button.
    void MapBtn_OnOff(bool on);
    // Opens the reward confirm popup of a pickup; a confirm popup still open goes back to the pool first.
    void PopUpConfirmUI(std::function<void()> action, RVItem* rvItem, const DB::RvItemSettingData& data,
                        int getMoney, RideState rideType);
    // The pass-ticket button's look: purple when the player holds `cost` tickets, else grey.
    void PassTicketLook(int cost, platform::Image* button, platform::Image* icon) const;
    // Shows a toast.
    void OpenUIMessage(const std::string& text);
    // Shows or hides the no-ads button.
    void NoAdsPopUpBtnSetActive(bool on);
    // Opens the settings popup at the avatar.
    void PushSettingBTN();
    // Opens the social-follow popup's three-network panel.
    void PushSNSPopUpBTN();
    // Opens the purchase popup of the no-ads offer.
    void PushNoAdsPopUpBTN();
    // Mutes the sound effects and shows the item shop, built at the first press.
    void PushUIItemShopBTN();
    // The skin-shop button: takes the pooled skin shop, shows it and opens it (no open animation).
    void PushUIShopBTN();
    // Toggles the avatar's ride camera.
    void PushCamChangeBtn();
    // The worker-office button does nothing yet, and plays no sound.
    void PushWorkerOffice() {}
    // Starts or restarts the row of a rewarded buff and applies its effect; a name the reward table lacks
    // is logged and applies nothing.
    void CreateBuff(const std::string& name, MainPlaceRvList mainPlace);
    // Undoes a buff's effect and removes its row; nothing when it has no row.
    void RemoveBuff(DB::RvItemSettingData& data);
    // Flies 2 to 12 currency icons from `start` (or `moneyUITrf`) to the counter of `goodsType`; ends when
    // the last icon has left. Changes no balance.
    platform::Task<void> MoneyMoveToUI(DB::GoodsType goodsType, int amount, platform::Transform* start);

    // Keeps the pop-up stick.
    void SetJoyStick(PopUpJoyStick* stick);
    // Switches the HUD's input on or off; nothing when the scene has no event system.
    void SetInput(bool enabled);
    // Called last by every stage load; the money counters set themselves up.
    void UIMoneyInit() {}

    void Awake() override;
    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Scaling transforms whose close animation runs, by instance id.
    std::set<int> closing_;

    void ApplyBuff(const DB::RvItemSettingData& data, MainPlaceRvList mainPlace);
    void UndoBuff(DB::RvItemSettingData& data);
    // The target bar and icon sprite of a flight; false for a currency without a counter.
    bool FlightOf(DB::GoodsType goodsType, platform::Transform*& target, std::string& sprite) const;
};

}  // namespace TALMERIX::Component::UI
