#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Button.h"

namespace Orrivane::UIv2 {

// Opens a page in the system browser when its button is clicked.
class SimpleOpenURLBtn : public platform::Behaviour {
public:
    // The page; nothing opens while it is empty.
    std::string _url;
    // The button whose clicks open it.
    platform::Ref<platform::Button> _button;

    // Opens the page when `button` is this component's button.
    void OnClickButton_OpenUrlEvent(const platform::Button& button);

    // Sends the button's clicks here, as the template's wiring does.
    void Awake() override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::UIv2
