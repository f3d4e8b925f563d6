/*
 * Sets up a cheat tab's label, click handler and colours, skipping whichever widget references are
 * unset. The listener id from Init is what Release needs later, and 0 stands for no listener.
 */
#include "framework/ui/cheat/CheatGroupButton.h"

#include <utility>

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatGroupButton::Init(const std::string& name, std::function<void()> onClick) {
    if (_textName) {
        _textName->set_text(name);
    }
    if (_groupBtn) {
        // Just one id is kept, so call Release before a second Init.
        listener_ = _groupBtn->onClick().AddListener(std::move(onClick));
    }
}

void CheatGroupButton::SetColor(platform::Color color) {
    if (_imgBg) {
        _imgBg->set_color(color);
    }
    if (_imgInner) {
        _imgInner->set_color(color);
    }
}

void CheatGroupButton::Release() {
    if (_groupBtn && listener_ != 0) {
        _groupBtn->onClick().RemoveListener(listener_);
    }
    // Back to 0, so that a repeated Release removes nothing.
    listener_ = 0;
}

void CheatGroupButton::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_textName", _textName);
    visitor.Field("_imgBg", _imgBg);
    visitor.Field("_imgInner", _imgInner);
    visitor.Field("_groupBtn", _groupBtn);
}

}  // namespace Orrivane::Util
