#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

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
