/*
 * Writes one string to the text component on its own object and to a list of copies. Awake looks
 * up that component and runs its present text through set_text, so the copies match from the
 * start. Font size is copied only then, and colour is not passed on.
 */
#include "game/interface/hud/TMPTextHead.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

void TMPTextHead::Awake() {
    thisText = gameObject().GetComponent<platform::TextMeshProUGUI>();
    // Without a text of its own, the copies keep what they have.
    if (!thisText) {
        return;
    }
    set_text(thisText->text());
    for (const auto& copy : texts) {
        if (copy) {
            copy->set_fontSize(thisText->fontSize());
        }
    }
}

std::string TMPTextHead::text() const {
    return thisText ? thisText->text() : std::string();
}

void TMPTextHead::set_text(const std::string& value) {
    if (thisText) {
        thisText->set_text(value);
    }
    for (const auto& copy : texts) {
        if (copy) {
            copy->set_text(value);
        }
    }
}

platform::Color TMPTextHead::color() const {
    return thisText ? thisText->color() : platform::Color::white();
}

void TMPTextHead::set_color(platform::Color value) {
    if (thisText) {
        thisText->set_color(value);
    }
}

void TMPTextHead::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("texts", texts);
}
