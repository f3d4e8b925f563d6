#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::UI {

// The stock counter of a goods shop or storage: "current/max" and a filled gauge.
class UITubeShopCount : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> countTxt;
    platform::Ref<platform::Image> countImg;

    // Shows `current` of `max`; a capacity of 0 or less fills nothing.
    void SetCount(int current, int max);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
