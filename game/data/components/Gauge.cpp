/*
 * Keeps progress entirely in the image's fill amount, so there is no separate counter to keep in
 * step.
 */
#include "game/data/components/Gauge.h"

#include <algorithm>

#include "game/data/vocabulary/SceneReference.h"
#include "platform/core/objects/FieldIO.h"

namespace TALMERIX {

void Gauge::Fill(float amount) {
    platform::Image* image = GaugeImage();
    if (image != nullptr && image->fillAmount() < 1.0f) {
        // The sum is capped: 0.9 plus 0.3 gives 1.0, which IsFull then accepts.
        image->set_fillAmount(std::min(image->fillAmount() + amount, 1.0f));
    }
}

// A gauge without an image is never full.
bool Gauge::IsFull() const {
    const platform::Image* image = GaugeImage();
    return image != nullptr && image->fillAmount() >= 1.0f;
}

void Gauge::ResetGauge() {
    if (platform::Image* image = GaugeImage()) {
        image->set_fillAmount(0.0f);
    }
}

void Gauge::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_gaugeImage", _gaugeImage);
}

platform::Image* Gauge::GaugeImage() const {
    return SceneReference::Get(_gaugeImage, *this, "_gaugeImage");
}

}  // namespace TALMERIX
