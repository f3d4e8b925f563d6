#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/EventSystem.h"

class PopUpJoyStick;

namespace TALMERIX::Component::UI {

class UI2DArrow;
class UI_MapBTN;

// The HUD hub of a stage scene.
class UIIndicator : public Singleton<UIIndicator> {
public:
    // The stage scene's input event system; off until the stage load lets the player in.
    platform::Ref<platform::EventSystem> eventSystem;

    // The camera-change button, shown while the avatar is on an attraction.
    platform::Ref<platform::GameObject> CamChange;
    // The tutorial's screen-edge arrow.
    platform::Ref<UI2DArrow> _arrow2DObj;
    // The map button with its stage selector.
    platform::Ref<UI_MapBTN> _mapBtn;
    // The pop-up stick, which stores itself here when it is created.
    platform::Ref<PopUpJoyStick> joyStick;

    // Keeps the pop-up stick.
    void SetJoyStick(PopUpJoyStick* stick);
    // Switches the HUD's input on or off; nothing when the scene has no event system.
    void SetInput(bool enabled);
    // Called last by every stage load; the money counters set themselves up.
    void UIMoneyInit() {}

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
