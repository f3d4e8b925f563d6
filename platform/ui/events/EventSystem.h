#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/events/RaycastResult.h"

namespace platform {

// Reads the pointer from Input each frame and delivers pointer events to the front hit. Only the current
// event system works, and only while it is enabled; disabling it ends a press in progress.
class EventSystem final : public Behaviour {
public:
    // The event system that works: the first enabled one, or nullptr.
    static EventSystem* current();

    // Every hit at a screen point, front first (higher sorting order, then later drawn).
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // True when the pointer is over a graphic that catches hits, now.
    bool IsPointerOverGameObject() const;
    // The object last pressed or selected by code, or nullptr.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = Ref<GameObject>(object); }
    // Pixels a press must move before it becomes a drag.
    int pixelDragThreshold() const { return module_.dragThreshold(); }
    void set_pixelDragThreshold(int pixels) { module_.set_dragThreshold(pixels); }
    // The pointer's state, for tests and the joystick.
    const PointerEventData& pointer() const { return module_.pointer(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Serialize(FieldVisitor& visitor) override;

private:
    static std::vector<Ref<EventSystem>>& Enabled();

    PointerInputModule module_;
    Ref<GameObject> selected_;
};

}  // namespace platform
