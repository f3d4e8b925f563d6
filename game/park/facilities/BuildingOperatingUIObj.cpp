/*
 * Binds the bar's frame and fill to their serialized field names, which must match the stored
 * scene data.
 */
#include "game/park/facilities/BuildingOperatingUIObj.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX {

void BuildingOperatingUIObj::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("HorizontalFrameObj", HorizontalFrameObj);
    visitor.Field("HorizontalFillImage", HorizontalFillImage);
}

}  // namespace TALMERIX
