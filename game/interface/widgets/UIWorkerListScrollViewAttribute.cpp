/*
 * Passes the component's one reference to a field visitor under the name "contetnsTrf".
 */
#include "game/interface/widgets/UIWorkerListScrollViewAttribute.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void UIWorkerListScrollViewAttribute::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("contetnsTrf", contetnsTrf);
}
