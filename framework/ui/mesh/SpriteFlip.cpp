/*
 * Rewrites the vertices of a graphic's mesh in place, so the picture is mirrored or laid down
 * while its rectangle stays as it was. Set stores the flags and marks the graphic dirty, and
 * ModifyMesh applies them, the quarter turn before the mirrors.
 */
#include "framework/ui/mesh/SpriteFlip.h"

#include <algorithm>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/VertexHelper.h"

namespace Orrivane::UI::Util {

using platform::Vector2;
using platform::Vector3;

void SpriteFlip::Set(bool newHorizontal, bool newVertical, bool newIsLay) {
    horizontal = newHorizontal;
    vertical = newVertical;
    isLay = newIsLay;
    if (auto* graphic = gameObject().GetComponent<platform::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void SpriteFlip::ModifyMesh(platform::VertexHelper& vh) {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!isActiveAndEnabled() || rect == nullptr || (!isLay && !horizontal && !vertical)) {
        return;
    }
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    // Vertices are relative to the pivot, so the centre is too. With a width of 200 and pivot x of
    // 0, centre.x is 100 and bx is 200, which mirrors x = 30 to 170.
    const Vector2 c = Center - rect->pivot();
    const Vector2 centre(w * c.x, h * c.y);
    const float bx = 2.0f * w * c.x;
    const float by = 2.0f * h * c.y;
    const platform::Quaternion turn = RotZ90();
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        platform::UIVertex vertex;
        vh.PopulateUIVertex(vertex, i);
        Vector3 p = vertex.position;
        // The rescaling divides by both sides, so an empty rectangle skips the turn.
        if (isLay && w > 0.0f && h > 0.0f) {
            const Vector3 turned = turn * Vector3(p.x - centre.x, p.y - centre.y, p.z);
            // The turn swaps the sides, and the scaling fits them back. In a centred 200 by 100
            // rectangle, corner (100, 50) turns to (-50, 100) and ends at (-100, 50).
            p = Vector3(turned.x * w / h + centre.x, turned.y * h / w + centre.y, turned.z);
        }
        if (horizontal) {
            p.x = bx - p.x;
        }
        if (vertical) {
            p.y = by - p.y;
        }
        vertex.position = p;
        vh.SetUIVertex(vertex, i);
    }
    if (horizontal != vertical) {
        // Reversing the whole list flips the winding of its triangles; two mirrors together equal
        // a half turn and need no change.
        std::reverse(vh.indices().begin(), vh.indices().end());
    }
}

void SpriteFlip::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("isLay", isLay);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
}

}  // namespace Orrivane::UI::Util
