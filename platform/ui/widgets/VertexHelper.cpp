/*
 * Appends a quad as two triangles that share two of its four vertices.
 */
#include "platform/ui/widgets/VertexHelper.h"

namespace platform {

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before adding: with 4 vertices present the triangles are 4,5,6 and 6,7,4.
    const int start = currentVertCount();
    for (const UIVertex& vertex : quad) {
        AddVert(vertex);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace platform
