/*
 * Hands the camera marker's field of view to a visitor as its one field.
 */
#include "framework/util/movers/CameraInfo.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util::SimpleCC {

void CameraInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_fieldOfView", _fieldOfView);
}

}  // namespace Orrivane::Util::SimpleCC
