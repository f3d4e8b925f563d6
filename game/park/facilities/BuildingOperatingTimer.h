#pragma once

#include "game/park/facilities/BuildingOperatingUIObj.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {

// The running-time bar of batch rides and tables: full when shown, emptied by the use timer.
class BuildingOperatingTimer : public platform::Behaviour {
public:
    // The bar's parts.
    platform::Ref<BuildingOperatingUIObj> operatingUI;
    // Its fill.
    platform::Ref<platform::Image> fillImage;

    // Takes the fill, turns the bar to face the camera, and hides it.
    void Start() override;
    // Shows or hides the bar; it shows full.
    void SetOperatingTimer(bool isActive);
    // The bar's fill.
    platform::Image* OperatingTimeFill() const { return fillImage.Get(); }

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
