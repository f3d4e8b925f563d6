/*
 * Passes the mesh name to a field visitor as its one field.
 */
#include "platform/render/renderers/MeshFilter.h"

#include "platform/core/objects/FieldIO.h"

namespace platform {

void MeshFilter::Serialize(FieldVisitor& visitor) {
    visitor.Field("mesh", mesh_);
}

}  // namespace platform
