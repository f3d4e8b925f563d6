/*
 * Awake subscribes to the button's click, and each click goes through the handler, which checks
 * the button and the text before opening the page.
 */
#include "framework/ui/widgets/SimpleOpenURLBtn.h"

#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"

namespace Orrivane::UIv2 {

void SimpleOpenURLBtn::OnClickButton_OpenUrlEvent(const platform::Button& button) {
    if (&button == _button.Get() && !_url.empty()) {
        platform::Application::OpenURL(_url);
    }
}

void SimpleOpenURLBtn::Awake() {
    if (_button) {
        // The listener captures Refs instead of a bare `this` and tests both at each click before
        // using them.
        _button->onClick().AddListener([self = platform::Ref<SimpleOpenURLBtn>(this), button = _button] {
            if (self && button) {
                self->OnClickButton_OpenUrlEvent(*button);
            }
        });
    }
}

void SimpleOpenURLBtn::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_url", _url);
    visitor.Field("_button", _button);
}

}  // namespace Orrivane::UIv2
