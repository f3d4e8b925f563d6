/*
 * Keeps one shared list of enabled raycasters and asks each of them which graphics of its canvas
 * lie under a screen point. OnEnable and OnDisable maintain the list, All reads it, and RaycastAll
 * gathers the hits of its entries and sorts them so that the front one comes first.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include <algorithm>

#include "platform/render/cameras/Camera.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

std::vector<Ref<GraphicRaycaster>>& GraphicRaycaster::Enabled() {
    static std::vector<Ref<GraphicRaycaster>> enabled;
    return enabled;
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
    std::vector<GraphicRaycaster*> all;
    for (const Ref<GraphicRaycaster>& raycaster : Enabled()) {
        if (raycaster) {
            all.push_back(raycaster.Get());
        }
    }
    return all;
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    for (const GraphicRaycaster* raycaster : All()) {
        raycaster->Raycast(screenPoint, results);
    }
    // Stable, so hits equal in both keys stay in the order their raycasters were enabled. A hit
    // with order 5 and depth 0 precedes one with order 2 and depth 9.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
    return results;
}

void GraphicRaycaster::OnEnable() {
    std::erase_if(Enabled(), [](const Ref<GraphicRaycaster>& r) { return !r; });
    Enabled().push_back(Ref<GraphicRaycaster>(this));
}

void GraphicRaycaster::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<GraphicRaycaster>& r) { return !r || r.Get() == this; });
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    Canvas* canvas = GetComponent<Canvas>();
    if (!isActiveAndEnabled() || canvas == nullptr || !canvas->isActiveAndEnabled()) {
        return;
    }
    // Stays null for canvases outside world space, whose graphics are then tested without a
    // camera.
    const Camera* camera = nullptr;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        // A canvas in the world is seen through its camera, the main camera when it names none.
        camera = dynamic_cast<const Camera*>(canvas->worldCamera().Get());
        camera = camera != nullptr ? camera : Camera::main();
        if (camera == nullptr) {
            return;
        }
    }
    const std::vector<Graphic*> graphics = canvas->GetComponentsInChildren<Graphic>();
    // Depth is the index among all graphics found below the canvas; those that miss or belong to a
    // nested canvas still use up a number.
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        const Graphic& graphic = *graphics[depth];
        if (graphic.canvas() == canvas && graphic.Raycast(screenPoint, camera)) {
            results.push_back({Ref<GameObject>(&graphic.gameObject()), canvas->effectiveSortingOrder(),
                               static_cast<int>(depth), screenPoint});
        }
    }
}

}  // namespace platform
