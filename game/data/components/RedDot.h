#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

// The red badge dot that tells the player something new waits behind a button.
class RedDot : public platform::Behaviour {
public:
    // The badge image.
    platform::Ref<platform::Image> redDotImage;

    // Shows the badge.
    void Activate();
    // Hides the badge.
    void DeActivate();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void Show(bool shown);
};
