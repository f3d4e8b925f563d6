#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/saves/User.h"
#include "game/data/tables/rows/PlayerSkinData.h"
#include "game/interface/skins/shop/SkinPrice.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::UI {

class UIShop;

// One skin card of the skin shop: its picture, its lock, its prices and buy buttons, and the select
// button that wears an owned skin.
class UIShopContents : public platform::Behaviour {
public:
    // Pass tickets taken off the price per watched video.
    int passTicketCost = SkinPrice::kPassTicketCost;
    // The owning shop.
    platform::Ref<UIShop> shop;
    // Card picture and lock overlays.
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> lockTextTrf;
    platform::Ref<platform::GameObject> lockMaskTrf;
    platform::Ref<platform::GameObject> lockIconTrf;
    platform::Ref<platform::GameObject> emptyTrf;
    // Price icons and labels.
    platform::Ref<platform::Image> costPassTicketBTNImg;
    platform::Ref<platform::TextMeshProUGUI> costPassTicketBTNText;
    platform::Ref<platform::Image> costVideoBTNImg;
    platform::Ref<platform::TextMeshProUGUI> costVideoBTNText;
    // The required-stage label.
    platform::Ref<platform::TextMeshProUGUI> requireText;
    // Button looks.
    std::shared_ptr<const platform::Sprite> selectCanBuy_Video;
    std::shared_ptr<const platform::Sprite> selectCantBuy_Gray;
    std::shared_ptr<const platform::Sprite> selectCanBuy_PassTicket;
    // The buy buttons and their images.
    platform::Ref<platform::Button> buyMoneyBTN;
    platform::Ref<platform::Button> buyPassTicketBTN;
    platform::Ref<platform::Button> buyVideoBTN;
    platform::Ref<platform::Image> buyMoneyBTNImg;
    platform::Ref<platform::Image> buyPassTicketBTNImg;
    platform::Ref<platform::Image> buyVideoBTNImg;
    // The select group and the buy group.
    platform::Ref<platform::GameObject> selectBTNTrf;
    platform::Ref<platform::GameObject> buyBTNTrf;
    // Marks of the worn skin.
    platform::Ref<platform::GameObject> selectIcon;
    platform::Ref<platform::GameObject> selectedTooTrf;
    platform::Ref<platform::GameObject> checkTrf;
    // The video and pass-ticket buy buttons' objects.
    platform::Ref<platform::GameObject> videoBTNTrf;
    platform::Ref<platform::GameObject> passTicketBTNTrf;
    // The card's skin.
    int num = 0;
    DB::PlayerSkinData skinData;
    // The lock state last drawn.
    bool skinLocked = true;
    // The model shown in the preview.
    platform::Ref<platform::GameObject> selectedSkinModeling;
    // Render layers of the avatar's model and of the preview model.
    std::string skinLayerName = "Player";
    std::string shopLayerName = "3DCam";
    // Model object to its animator.
    std::map<platform::GameObject*, platform::Ref<platform::Animator>> animsDic;
    // The preview's remembered rotation (Euler angles).
    platform::Vector3 _angle;

    // Prepares the card for skin `key` of `owner`.
    void Initialize(int key, UIShop& owner);
    // Redraws the card from the player record.
    void Refresh();
    // Shows the card's skin in the preview.
    void RefreshSkinInShop();
    // Dresses the avatar in the card's skin.
    void ChangePlayerSkin();
    // The buy buttons.
    void PushBuyOnMoney();
    void PushBuyOnPassTicket();
    void PushBuyOnVideo();
    // The select button: wears an owned skin, previews a locked one.
    void PushSelectBTN();
    // The card's main picture: wears the card's skin when it is owned, else only previews it.
    void PushContentMainUIBTN();
    // Makes the skin owned without payment.
    void Unlock();
    // Whether this card is centred; otherwise centres it and answers false.
    bool IsCenterBtn();
    // Completes a purchase: owned, its video count cleared, bonuses applied, saved, cards redrawn.
    void BuyReflesh();
    // Redraws every card of the shop.
    void AllContentsListRefresh();
    // The video's answer of a video purchase.
    void VideoWatched(bool rewarded);
    // Puts `object` and its descendants on `layerName`.
    static void ChangeObjectLayerRecursively(platform::Transform& object, const std::string& layerName);

    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The card's ownership and video record.
    DB::User::UserSkinData& Record() const;
    int PassTicketPrice() const;
    // The animator of `model`, cached.
    platform::Animator* AnimatorOf(platform::GameObject& model);
    // Redraws the first other card showing the worn-skin mark, and the previously selected card; then
    // remembers this card as selected.
    void RefreshSelectionMarks();
};

}  // namespace TALMERIX::UI
