#pragma once

#include "framework/ui/imagetext/ImageTextTheme.h"
#include "platform/core/objects/Behaviour.h"

namespace Orrivane::UI {

// Marks the object that holds a printer's own glyph pools of one theme.
class ThemeModule : public platform::Behaviour {
public:
    ImageTextTheme Theme() const { return _theme; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    ImageTextTheme _theme = ImageTextTheme::None;
};

}  // namespace Orrivane::UI
