#pragma once

#include <array>

#include "game/interface/popups/UIComponent.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"

class PlayerUpgradeUIContents;

namespace TALMERIX::UI::PlayerUpgrade {

// The candy-upgrade popup: the player's candy and one row per upgrade, each selling its next level.
class PlayerUpgradeUI : public UIComponent {
public:
    platform::Ref<platform::TextMeshProUGUI> _titleText;
    platform::Ref<platform::TextMeshProUGUI> _titleShadowText;
    platform::Ref<platform::TextMeshProUGUI> _descriptionText;
    // The layout group holding the rows.
    platform::Ref<platform::RectTransform> content;
    // The player's candy.
    platform::Ref<platform::TextMeshProUGUI> candyText;
    // The rows, one per upgrade.
    platform::Ref<PlayerUpgradeUIContents> moveSpeed;
    platform::Ref<PlayerUpgradeUIContents> income;
    platform::Ref<PlayerUpgradeUIContents> maintenanceSpeed;
    platform::Ref<PlayerUpgradeUIContents> lucky;

    // Fills the texts, the candy and the rows.
    void Initialize() override;
    // Shows `amount` as the candy balance.
    void UpdateCandyText(float amount);
    // Binds every present row to the popup, in upgrade order.
    void ContentsInitialize();
    // Refreshes every present row.
    void UpdateContent();
    // Some present row can be bought now.
    bool IsUpgradeOn() const;
    // The close button: the base's close, then the upgrade tutorial ends when it is up.
    void OnClickCancel() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The present rows, in upgrade order.
    std::array<PlayerUpgradeUIContents*, 4> Rows() const;
};

}  // namespace TALMERIX::UI::PlayerUpgrade
