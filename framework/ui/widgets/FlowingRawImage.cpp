/*
 * Copies the image's texture rectangle in Start, then moves the copy's origin in Update and writes
 * it back, leaving width and height as they were. At -0.1 per second, x has moved by -0.2 after
 * two seconds.
 */
#include "framework/ui/widgets/FlowingRawImage.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"

namespace Orrivane::UI::Util {

void FlowingRawImage::Start() {
    if (_rawImage) {
        _uvRect = _rawImage->uvRect();
    }
}

void FlowingRawImage::Update() {
    if (!_rawImage) {
        return;
    }
    const float seconds = platform::Time::deltaTime();
    _uvRect.x += _flowingSpeed_X * seconds;
    _uvRect.y += _flowingSpeed_Y * seconds;
    _rawImage->set_uvRect(_uvRect);
}

void FlowingRawImage::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_rawImage", _rawImage);
    visitor.Field("_flowingSpeed_X", _flowingSpeed_X);
    visitor.Field("_flowingSpeed_Y", _flowingSpeed_Y);
}

}  // namespace Orrivane::UI::Util
