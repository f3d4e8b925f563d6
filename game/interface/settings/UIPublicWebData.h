#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"

// The information popup on public web data, opened from a link of the consent popup.
class UIPublicWebData : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> ui;
    platform::Ref<platform::TextMeshProUGUI> titleText;
    platform::Ref<platform::TextMeshProUGUI> contextText;
    platform::Ref<platform::TextMeshProUGUI> subContextText;

    // Fills and opens the popup.
    void Initialize();
    // Closes it.
    void Cancel();

    void Serialize(platform::FieldVisitor& visitor) override;
};
