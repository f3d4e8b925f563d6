#pragma once

#include "game/interface/popups/UIInitializer.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX::UI {

// Base of the game's popups that `UIOpener` opens.
class UIComponent : public platform::Behaviour, public Interface::UIInitializer {
public:
    // The popup's root, which the HUD scales when the popup opens.
    platform::Ref<platform::Transform> uiTrf;

    platform::Transform* UITrf() const override { return uiTrf.Get(); }
    // The close button: the cancel sound, and the popup back to the pool.
    virtual void OnClickCancel();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::UI
