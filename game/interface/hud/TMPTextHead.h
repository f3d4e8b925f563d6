#pragma once

#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/ui/text/TextMeshProUGUI.h"

// A text that copies whatever is written into it to a set of other texts.
class TMPTextHead : public platform::Behaviour {
public:
    // The copies.
    std::vector<platform::Ref<platform::TextMeshProUGUI>> texts;
    // Its own text.
    platform::Ref<platform::TextMeshProUGUI> thisText;

    // Takes its own text and gives every copy its text and font size.
    void Awake() override;
    // Its own text.
    std::string text() const;
    // Writes its own text, then every copy.
    void set_text(const std::string& value);
    // The colour of its own text only.
    platform::Color color() const;
    void set_color(platform::Color value);

    void Serialize(platform::FieldVisitor& visitor) override;
};
