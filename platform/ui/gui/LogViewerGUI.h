#pragma once

#include "platform/core/objects/Behaviour.h"

namespace platform {

// Draws the messages of the LogViewer on its object over the lower half of the screen, newest at the
// bottom, as many as fit.
class LogViewerGUI final : public Behaviour {
public:
    // Height of one line in pixels.
    int lineHeight = 32;

    void OnGUI() override;
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
