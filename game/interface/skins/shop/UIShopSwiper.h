#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/interface/skins/shop/SkinBonusLines.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Scrollbar.h"

namespace TALMERIX::UI {

class UIShop;

// The skin shop's carousel, on the content object whose children are the cards: it snaps to the nearest
// card, grows the centred card, shrinks the others and lists the centred skin's bonuses.
class UIShopSwiper : public platform::Behaviour {
public:
    using SkillCategory = SkinBonusLines::SkillCategory;
    using SkillType = SkinBonusLines::SkillType;

    // Titles of the active and passive bonus lists.
    platform::Ref<platform::TextMeshProUGUI> skilltext;
    platform::Ref<platform::TextMeshProUGUI> skillPassiveText;
    // The owning shop.
    platform::Ref<UIShop> shop;
    // The carousel's horizontal scrollbar (0 to 1).
    platform::Ref<platform::Scrollbar> scrollbar;
    // The scrollbar value of each card's stop.
    std::vector<float> pos;
    // The carousel's current position.
    float scroll_pos = 0.0f;
    // A timed glide to the stop `btnNumber`; only a scene value starts it.
    bool runIt = false;
    float time = 0.0f;
    int btnNumber = 0;
    // The gap between two stops.
    float distance = 1.0f;
    // The card last centred.
    int lastSelectedIndex = -1;
    // The content's layout group.
    platform::Ref<platform::HorizontalLayoutGroup> horizontal;
    // Coloured category names.
    std::map<SkillCategory, std::string> SkillCategoryDic;

    // Pool key of a bonus line.
    static constexpr const char* kLineKey = "UISkinShopSkill";
    // Scale of the centred card and of the others.
    static constexpr float kCentredScale = 1.0f;
    static constexpr float kSideScale = 0.8f;
    // Share of the way to the nearest stop the carousel moves each frame after a release.
    static constexpr float kSnap = 0.1f;

    // One stop per card.
    void InitializePosArray();
    // One frame later: Resize, then ResetTransforms.
    void InitPadding();
    // Lets the first and the last card stand in the middle.
    void Resize();
    // Sets each card's scale at once.
    void ResetTransforms();
    // The stop nearest to `scroll_pos`.
    float FindNearestPos() const;
    // Centres the card under `scroll_pos`.
    void SelectDeselected();
    // One frame later, jumps to card `num`; a number outside the cards does nothing.
    void WhichBtnClicked(int num);
    // The jump itself.
    void JumpTo(int num);
    // Rebuilds the bonus list for skin `num`.
    void RefreshAbilityText(int num);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    int CardCount() const;
    void SetScrollbar(float value);
};

}  // namespace TALMERIX::UI
