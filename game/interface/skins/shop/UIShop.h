#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace TALMERIX::UI {

class UIShopContents;
class UIShopSwiper;
class UIShopTouchCam;

// The skin shop popup: a carousel of skin cards, a 3D preview of the centred skin and its bonuses.
class UIShop : public platform::Behaviour {
public:
    // Containers and titles of the bonus lists.
    platform::Ref<platform::Transform> activeSkillListTrf;
    platform::Ref<platform::Transform> activeSkillTitleTrf;
    platform::Ref<platform::Transform> passiveSkillListTrf;
    platform::Ref<platform::Transform> passiveSkillTitleTrf;
    // The carousel and the preview rotator.
    platform::Ref<UIShopSwiper> swiper;
    platform::Ref<UIShopTouchCam> touchCam;
    // The carousel's scroll view.
    platform::Ref<platform::ScrollRect> scrollRect;
    // The card last selected.
    platform::Ref<UIShopContents> prevSelected;
    // The previewed skin's name.
    platform::Ref<platform::TextMeshProUGUI> skinNameTitleText;
    // Parent of the cards.
    platform::Ref<platform::Transform> contentsTrf;
    // The popup's own rectangle, looked up on first use.
    platform::Ref<platform::RectTransform> rect;
    // Holder of the preview model.
    platform::Ref<platform::Transform> skinTrf;
    // The camera that sees only the preview layer, and the picture that shows what it sees.
    platform::Ref<platform::Camera> previewCamera;
    platform::Ref<platform::RawImage> previewImage;
    // Skin number to card, and every card in skin order.
    std::map<int, platform::Ref<UIShopContents>> uiShopContentsDic;
    std::vector<platform::Ref<UIShopContents>> contentsList;
    // The skin number of the centred card.
    int center = 0;

    // Pool keys of the popup and of a card; the preview layer and the preview picture's size.
    static constexpr const char* kShopKey = "UIShop";
    static constexpr const char* kCardKey = "UIShopContents";
    static constexpr const char* kPreviewLayer = "3DCam";
    static constexpr int kPreviewSize = 512;

    // Opens the shop.
    void Initialize();
    // Every skin whose stage is reached and that costs neither pass tickets nor videos becomes owned.
    static void SetStageFreeSkins();
    // The carousel centred card `selected`: previews its skin.
    void SelectCenter(int selected);
    // Centres card `contentNum`.
    void SetScrollPosition(int contentNum);
    // The arrow buttons: one frame later, centre the previous or next card.
    void PrevBTNPush();
    void NextBTNPush();
    // Plays "Idle" on layer 0 from `time` (normalised).
    static void SetHumanModelAnim(platform::Animator& animator, float time);
    static void ModelSelected(platform::Animator& animator, float time);
    // Closes the shop.
    void PushCancelBTN();

    void Awake() override;
    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Binds the preview camera to the preview picture through one render texture, seeing only the
    // preview layer.
    void BindPreview();
    // Builds the cards at the first opening, re-parents them at later ones.
    void PlaceCards();
    // One frame later, centres card `index`, kept within the cards.
    void CentreLater(int index);
};

}  // namespace TALMERIX::UI
