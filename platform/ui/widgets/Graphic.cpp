/*
 * Gives a canvas graphic its material, visible alpha, hit test and mesh. Raycast checks the
 * graphic's own state and rectangle, then asks the filters on its object and the parents above.
 * The mesh is cached behind a dirty flag: mesh() lets OnPopulateMesh lay down the geometry, then
 * hands it to the modifiers on the same object.
 */
#include "platform/ui/widgets/Graphic.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/ui/events/ICanvasRaycastFilter.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/RectTransformUtility.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/IMeshModifier.h"

namespace platform {

RectTransform& Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

std::shared_ptr<const Material> Graphic::material() const {
    return material_ ? material_ : defaultMaterial();
}

const std::shared_ptr<const Material>& Graphic::defaultMaterial() {
    // Built on first use and then shared by the graphics that have no material of their own, which
    // is why it is handed out as const.
    static const std::shared_ptr<const Material> shared = [] {
        auto made = std::make_shared<Material>("Default UI Material", "UI/Default");
        made->SetFloat("_StencilComp", 8.0f);
        return made;
    }();
    return shared;
}

float Graphic::effectiveAlpha() const {
    return color_.a * CanvasGroup::Combined(gameObject()).alpha;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
    // The walk up the parents comes last, so it runs only for a graphic that is live, a hit target
    // and under the pointer.
    return isActiveAndEnabled() && raycastTarget_ &&
           RectTransformUtility::ObjectContainsScreenPoint(gameObject(), screenPoint, camera) &&
           PassesFilters(screenPoint);
}

// Asks the filters from the graphic's own object upwards and stops at the first refusal.
bool Graphic::PassesFilters(Vector2 screenPoint) const {
    // Set once a group that ignores its parents has been passed. Later canvas groups are then
    // skipped, while filters of other kinds are still asked.
    bool groupsIgnored = false;
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (filter == nullptr || (behaviour && !behaviour->enabled()) || (group && groupsIgnored)) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) {
                return false;
            }
            // Updated after the group's own answer, so an ignoring group can still block the hit
            // itself.
            groupsIgnored = groupsIgnored || (group && group->ignoreParentGroups());
        }
        // Checked after the object's components, so filters sitting on the sorting canvas itself
        // still count, and those above it do not.
        const Canvas* canvas = at->gameObject().GetComponent<Canvas>();
        if (canvas && canvas->enabled() && canvas->overrideSorting()) {
            return true;
        }
    }
    return true;
}

const VertexHelper& Graphic::mesh() {
    if (verticesDirty_) {
        // Cleared before building, so a SetVerticesDirty made during the build is kept and causes
        // another build on the next call.
        verticesDirty_ = false;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        // IMeshModifier is not a component type, so all components are fetched and cast. Each
        // modifier works on what the previous one left; one that is no Behaviour has no enabled
        // flag and takes part regardless.
        for (Component* component : gameObject().GetComponents<Component>()) {
            auto* modifier = dynamic_cast<IMeshModifier*>(component);
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (modifier != nullptr && (behaviour == nullptr || behaviour->enabled())) {
                modifier->ModifyMesh(mesh_);
            }
        }
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    // The corners go round the edge from the minimum one. For a rectangle from (-50, -10) to (50,
    // 10), the first vertex is (-50, -10) with texture (0, 0) and the third is (50, 10) with (1,
    // 1).
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), color_, Vector2(0.0f, 0.0f)},
                              {Vector3(r.xMin(), r.yMax(), 0.0f), color_, Vector2(0.0f, 1.0f)},
                              {Vector3(r.xMax(), r.yMax(), 0.0f), color_, Vector2(1.0f, 1.0f)},
                              {Vector3(r.xMax(), r.yMin(), 0.0f), color_, Vector2(1.0f, 0.0f)}};
    vh.AddUIVertexQuad(quad);
}

void Graphic::Serialize(FieldVisitor& visitor) {
    visitor.Field("color", color_);
    visitor.Field("raycastTarget", raycastTarget_);
}

}  // namespace platform
