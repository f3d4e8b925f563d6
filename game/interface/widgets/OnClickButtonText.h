#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::UI {

// Presses a usable button's label and image down while it is held.
class OnClickButtonText : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> text;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Button> button;
    // How far the label and image move, in local units.
    float span = 1.5f;

    // Bound to the button's pointer-down and pointer-up events.
    void Down();
    void Up();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void Shift(float dy);
};

}  // namespace TALMERIX::Component::UI
