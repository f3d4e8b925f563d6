#pragma once

#include <optional>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::UI {

// A HUD button that goes grey and deaf while the avatar pays on a pad.
class UITriggeringActive : public platform::Behaviour {
public:
    platform::Ref<platform::Button> button;
    // Every image under the object, taken when it is created.
    std::vector<platform::Ref<platform::Image>> images;
    // The tint of a switched-off button.
    platform::Color deactiveColor{0.7f, 0.7f, 0.7f, 0.7f};

    // Makes the button usable and opaque white, or unusable and tinted. Asked while the object is inactive,
    // it is remembered and applied when the object is enabled again.
    void ActivateDeActive(bool on);

    void Awake() override;
    void OnEnable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    std::optional<bool> pending_;

    void Apply(bool on);
};

}  // namespace TALMERIX::Component::UI
