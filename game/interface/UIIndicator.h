#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/EventSystem.h"

namespace TALMERIX::Component::UI {

// The HUD hub of a stage scene.
class UIIndicator : public Singleton<UIIndicator> {
public:
    // The stage scene's input event system; off until the stage load lets the player in.
    platform::Ref<platform::EventSystem> eventSystem;

    // Switches the HUD's input on or off; nothing when the scene has no event system.
    void SetInput(bool enabled);
    // Called last by every stage load; the money counters set themselves up.
    void UIMoneyInit() {}

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
