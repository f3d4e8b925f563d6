/*
 * Hands the rule's three strings to a field visitor, each under its own member name.
 */
#include "framework/ui/base/TokenData.h"

#include "platform/core/objects/FieldIO.h"

namespace Orrivane::UIv2 {

void TokenData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
    visitor.Field("ClassName", ClassName);
    visitor.Field("Namespace", Namespace);
}

}  // namespace Orrivane::UIv2
