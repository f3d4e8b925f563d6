#pragma once

#include <string>

#include "game/data/vocabulary/Enums.h"
#include "game/interface/upgrade/PlayerUpgradeOffer.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::UI::PlayerUpgrade {
class PlayerUpgradeUI;
}

// One row of the candy-upgrade popup: the upgrade's name and description, its current and next value and
// the candy price of the next level ("MAX" at the top), and the button that buys that level.
class PlayerUpgradeUIContents : public platform::Behaviour {
public:
    // The row's text group, rebuilt after opening.
    platform::Ref<platform::RectTransform> InfoGroup;
    // The part shown below the top level, and the part shown at it.
    platform::Ref<platform::GameObject> progress;
    platform::Ref<platform::GameObject> complete;
    platform::Ref<platform::TextMeshProUGUI> title;
    platform::Ref<platform::TextMeshProUGUI> description;
    // Current and next value, and the value at the top level.
    platform::Ref<platform::TextMeshProUGUI> currentStatText;
    platform::Ref<platform::TextMeshProUGUI> nextStatText;
    platform::Ref<platform::TextMeshProUGUI> completeStatText;
    // The next level's price, or "MAX".
    platform::Ref<platform::TextMeshProUGUI> candyText;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> buttonImg;
    platform::Ref<platform::Image> buttonIconImg;
    // The upgrade the row sells.
    Enums::Upgrade upgradeType = Enums::Upgrade::MoveSpeed;
    // The popup, given at initialisation.
    platform::Ref<TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI> parentUI;
    // The top level; the placeholder lets the table decide at the first initialisation.
    int maxLevel = TEMPORARILY_MAX_LEVEL;

    static constexpr int TEMPORARILY_MAX_LEVEL = 999;

    // Binds the row to the popup, settles the top level and refreshes the row; while the popup shows, its
    // layout is rebuilt on the next frame.
    void Initialize(TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI& parent);
    // Shows the row's texts, values, price and button look.
    void UpdateUI();
    // Below the top level and the candy covers the next level.
    bool IsUpgradeOn() const;
    // The buy button: buys the next level when it can, else only the cancel sound.
    void OnClick();
    // Applies a bought level where it acts at once: the avatar's move speed.
    void Upgrade();
    // Writes the value as a percentage into `label`; `isNext` makes no difference.
    void UpdateStat(platform::TextMeshProUGUI* label, float value, bool isNext);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The row's offer now.
    TALMERIX::UI::PlayerUpgrade::PlayerUpgradeOffer Offer() const;
    void ShowTexts();
    void ShowProgress(const TALMERIX::UI::PlayerUpgrade::PlayerUpgradeOffer& offer);
    void ShowComplete(const TALMERIX::UI::PlayerUpgrade::PlayerUpgradeOffer& offer);
    // The button's look and whether it takes presses.
    void SetButton(bool orange);
    platform::Routine RebuildLayout();
};
