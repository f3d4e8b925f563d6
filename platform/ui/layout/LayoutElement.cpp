/*
 * Puts the ignore flag and the six hand-set sizes through a field visitor by name; a size nobody
 * has set goes through as -1, having no say.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

void LayoutElement::Serialize(FieldVisitor& visitor) {
    visitor.Field("ignoreLayout", ignoreLayout_);
    visitor.Field("minWidth", minWidth_);
    visitor.Field("minHeight", minHeight_);
    visitor.Field("preferredWidth", preferredWidth_);
    visitor.Field("preferredHeight", preferredHeight_);
    visitor.Field("flexibleWidth", flexibleWidth_);
    visitor.Field("flexibleHeight", flexibleHeight_);
}

}  // namespace platform
