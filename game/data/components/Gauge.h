#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {

// A progress gauge drawn by the fill amount of a UI image, 0 (empty) to 1 (full).
class Gauge : public platform::Behaviour {
private:
    // The image whose fill amount shows the progress.
    platform::Ref<platform::Image> _gaugeImage;

public:
    // Adds `amount` to a gauge that is not full yet, up to exactly 1; a full gauge does not change.
    void Fill(float amount);
    // True once the fill amount has reached 1.
    bool IsFull() const;
    // Empties the gauge.
    void ResetGauge();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Image* GaugeImage() const;
};

}  // namespace TALMERIX
