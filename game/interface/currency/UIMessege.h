#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace TALMERIX::Component::UI {

// A short toast: pops up, stays a second, fades and goes back to the pool.
class UIMessege : public platform::Behaviour {
public:
    platform::Ref<platform::TextMeshProUGUI> contextText;
    // Scaled and faded.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    // Pop-in time, pop size, stay and fade time.
    float duration = 0.1f;
    float scaleFactor = 1.2f;
    float delay = 1.0f;
    float fadeDuration = 0.2f;

    // Shows `context`.
    void Init(const std::string& context);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
