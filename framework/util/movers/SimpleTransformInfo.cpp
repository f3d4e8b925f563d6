/*
 * Hands the marker's key to a visitor; the pose itself is not listed here.
 */
#include "framework/util/movers/SimpleTransformInfo.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util::SimpleTF {

void SimpleTransformInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
}

}  // namespace Orrivane::Util::SimpleTF
