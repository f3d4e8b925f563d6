/*
 * Shows a cheat's answer as text and asks for it again on a timer; OnInit and Update both go
 * through Show, which also sets the next deadline.
 */
#include "framework/ui/cheat/CheatItemLabel.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

void CheatItemLabel::Update() {
    if (platform::Time::time() >= _nextLabelUpdateTime) {
        Show("");
    }
}

void CheatItemLabel::Serialize(platform::FieldVisitor& visitor) {
    CheatItemView::Serialize(visitor);
    visitor.Field("_label", _label);
}

void CheatItemLabel::OnInit(const std::string& status) {
    Show(status);
}

void CheatItemLabel::Show(const std::string& value) {
    // Counted from now, not from the old deadline, so a late frame causes no catch-up: due at 10.2
    // but run at 10.25, the next is due at 10.45.
    _nextLabelUpdateTime = platform::Time::time() + UPDATE_INTERVAL;
    const std::string text = Execute(value);
    if (_label) {
        _label->set_text(text);
    }
}

}  // namespace Orrivane::Util
