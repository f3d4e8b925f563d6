#pragma once

#include <memory>
#include <string>

#include "game/data/vocabulary/BuildingProductType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Azurel {
class UISelector;
}

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
class Facility;
}  // namespace TALMERIX::Component::GameObjects::Buildings

namespace TALMERIX::Component::UI {

class FacilityUpgradeUI;

// One card of the facility upgrade popup: the picture of its variant, the income per service at the next
// level and the star points of the upgrade; its buttons preview the variant on the facility or confirm it.
// A premium card is confirmed by a rewarded video or by pass tickets, a normal one for free.
class FacilityUpgradeUIContent : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;

    // The facility's building, kept from the facility.
    platform::Ref<Building> _building;
    platform::Ref<platform::Image> previewImage;
    // The coin box behind the income.
    platform::Ref<platform::Image> moneyImage;
    platform::Ref<platform::TextMeshProUGUI> increasedMoneyText;
    platform::Ref<platform::TextMeshProUGUI> starPointText;
    BuildingProductType producttype = BuildingProductType::Normal;
    platform::Ref<platform::TextMeshProUGUI> _confirmBtnText;
    platform::Ref<platform::TextMeshProUGUI> passticketText;
    // The pass-ticket button and the video mark of the confirm button: premium cards only.
    platform::Ref<platform::Transform> passticketBTNTrf;
    platform::Ref<platform::Image> adimg;
    platform::Ref<Facility> _facility;
    std::shared_ptr<TALMERIX::Azurel::UISelector> _selector;
    std::string _previewSpriteKey;
    // The card's variant index.
    int _index = -1;
    // The star points handed on to the facility at confirmation.
    int _getexp = 0;
    int passCost = 0;
    platform::Ref<platform::Image> passTicketBTNImg;
    platform::Ref<platform::Image> passTicketIconImg;
    std::string premiumBoxImageName = "UpgradeSelect_Coin_Box_Purple";
    std::string normalBoxImageName = "UpgradeSelect_Coin_Box_Blue";

    // Language text of the toast when no video is ready, and of the confirm button.
    static constexpr int kNoVideoText = 17;
    static constexpr int kConfirmText = 66;

    // Fills the card for variant `index` of `facility`'s next level.
    void Init(Facility& facility, FacilityUpgradeUI& popup, int index, int getexp,
              std::shared_ptr<TALMERIX::Azurel::UISelector> selector);
    // Preview picture, income and star points.
    void SelectSetting(const std::string& previewKey);
    // Shows the variant on the facility and marks the card; the buttons rest for a moment.
    void OnclickPreviewButton();
    // Confirms the card: at once when normal, after a rewarded video when premium.
    void OnclickConfirmButton();
    // Confirms a premium card for its pass-ticket price, when the player holds enough.
    void OnClickConfirmBTNPassTicket();
    // The rewarded video's answer.
    void AdComplete(bool rewarded);
    // Closes the popup with this card's variant.
    void Complete();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The popup the card was filled for.
    platform::Ref<FacilityUpgradeUI> popup_;

    bool Premium() const { return producttype == BuildingProductType::Premium; }
    // The facility's saved level, 0 without a record.
    int SavedLevel() const;
    void ShowPremiumParts(bool shown);
    // Back to choosing after a confirmation that did not go through: the avatar is free, the buttons on.
    void Reopen();
};

}  // namespace TALMERIX::Component::UI
