#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/RaycastResult.h"

namespace platform {

// Lets pointer hits reach the graphics of the canvas on its object (those whose nearest canvas it is; a
// nested canvas needs a raycaster of its own). World-space canvases take no hits headless.
class GraphicRaycaster final : public Behaviour {
public:
    // Every enabled raycaster, in the order they were enabled.
    static std::vector<GraphicRaycaster*> All();
    // Every hit at the screen point over all raycasters, front first: higher sorting order, then depth.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // Appends the graphics hit at the screen point, each with its sorting order and depth.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Ref<GraphicRaycaster>>& Enabled();
};

}  // namespace platform
