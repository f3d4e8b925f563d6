#pragma once

#include "game/interface/popups/UIOpener.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

class ButtonProduction;
class RedDot;

namespace TALMERIX::UI::PlayerUpgrade {

// The HUD button of the candy-upgrade popup; its red dot shows while some upgrade can be bought.
class PlayerUpgradePopUpBtn : public platform::Behaviour {
public:
    Utill::UIOpener<PlayerUpgradeUI> opener;
    // A pooled copy of the popup, set up once when the button is created; it answers for the red dot.
    platform::Ref<PlayerUpgradeUI> ui;
    // The pop-in of the same object.
    platform::Ref<ButtonProduction> buttonProduction;
    platform::Ref<RedDot> redDot;

    // Red dot on while some upgrade can be bought, else off.
    void ChangedEvent();
    // Opens the popup; the red dot goes out.
    void OnClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::UI::PlayerUpgrade
