#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/ui/widgets/RawImage.h"

namespace Orrivane::UI::Util {

// Scrolls a raw image's texture at a steady speed by moving the origin of its texture rectangle.
class FlowingRawImage : public platform::Behaviour {
public:
    // The image that scrolls; nothing happens without one.
    platform::Ref<platform::RawImage> _rawImage;
    // Texture coordinates per second.
    float _flowingSpeed_X = -0.1f;
    float _flowingSpeed_Y = 0.1f;

    void Start() override;
    void Update() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Rect _uvRect;
};

}  // namespace Orrivane::UI::Util
