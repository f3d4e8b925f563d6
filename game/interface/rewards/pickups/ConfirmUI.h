#pragma once

#include <functional>

#include "game/data/tables/rows/RvItemSettingData.h"
#include "game/interface/rewards/RideState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

class RVItem;

namespace TALMERIX::Component::UI {

// The reward confirm popup of a pickup ("UI_RVPopUp"): a rewarded video or pass tickets grant the
// pickup's reward; the free variant grants it with one tap.
class ConfirmUI : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> _popUpTrf;
    platform::Ref<platform::Transform> _moneyTrf;
    platform::Ref<platform::Transform> _speedTrf;
    platform::Ref<platform::Transform> _dollTrf;
    platform::Ref<platform::Image> _frameImg;
    platform::Ref<platform::Image> _durationImg;
    platform::Ref<platform::TextMeshProUGUI> _titleTxt;
    platform::Ref<platform::TextMeshProUGUI> _titleShadowTxt;
    platform::Ref<platform::TextMeshProUGUI> _moneyDescriptionText;
    platform::Ref<platform::TextMeshProUGUI> _moneyValueText;
    platform::Ref<platform::TextMeshProUGUI> _speedDescriptionText;
    platform::Ref<platform::TextMeshProUGUI> _speedValueText;
    platform::Ref<platform::TextMeshProUGUI> _dollDescriptionText;
    platform::Ref<platform::TextMeshProUGUI> _dollRewardCountText;
    platform::Ref<platform::Button> _confirmBTN;
    platform::Ref<platform::TextMeshProUGUI> _confirmText;
    platform::Ref<platform::Button> _passticketBTN;
    platform::Ref<platform::TextMeshProUGUI> _passticketText;
    platform::Ref<platform::Image> _passticketBTNImg;
    platform::Ref<platform::Image> _passticketIconImg;
    platform::Ref<platform::Image> _rvIconImage;
    platform::Ref<platform::Button> _cancelBTN;
    platform::Ref<platform::GameObject> _originButtonGroup;
    platform::Ref<platform::GameObject> _freeButtonGroup;
    // The reward to grant on confirmation.
    std::function<void()> _buttonAction;
    RVItemType _rvItemType = RVItemType::None;
    RideState _rideType = RideState::None;
    // The pickup being confirmed; none for a free offer made before the ride pickup's timer was armed.
    platform::Ref<RVItem> _rvItem;
    int _passticketCost = 0;

    // Language texts of the popup.
    static constexpr int kRideText = 1;
    static constexpr int kMascotText = 16;
    static constexpr int kNoVideoText = 17;
    static constexpr int kMoneyText = 50;
    static constexpr int kVideoButtonText = 51;

    platform::Transform* PopUpTrf() const { return _popUpTrf.Get(); }
    platform::Image* RvIconImage() const { return _rvIconImage.Get(); }

    // Fills and shows the popup for a pickup; without a pickup only the title and the buttons are set.
    void Init(std::function<void()> action, RVItem* rvItem, const DB::RvItemSettingData& row, int getMoney,
              RideState rideType);
    // The free variant, claiming the ride pickup's timer's current pickup.
    void FreeInit(std::function<void()> action, const DB::RvItemSettingData& row, RideState rideType);
    // The video button: one video per claim; a video without reward releases the claim.
    void Confirm();
    void ConfirmPassTicket();
    void FreeConfirm();
    // Closes the popup with the hub's close animation.
    void Cancel();
    // Closes the popup without a sound when it is confirming `item`, which is being hidden.
    void CloseFor(const RVItem* item);
    // "+{N}%" of a ride multiplier: a multiplier of 1.5 shows +150%.
    static std::string RidePercent(float multiplier);
    // The candy the dancing mascot of the selected stage hands out.
    static int MascotCandy();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The claim of a free offer without a pickup.
    bool freeClaimed_ = false;
    // The popup closed; no button and no video answer act any more.
    bool closed_ = false;
    // Counts the openings, so a video's answer knows whether its opening is still the one shown.
    unsigned shown_ = 0;

    void Fill(std::function<void()> action, const DB::RvItemSettingData& row, int getMoney, RideState ride);
    bool Claimed() const;
    void SetClaimed(bool claimed);
    void Grant(const std::function<void()>& action);
    void OnVideoEnded(bool rewarded, const std::function<void()>& action, unsigned shown);
    void Close();
    void Rebuild();
};

}  // namespace TALMERIX::Component::UI
