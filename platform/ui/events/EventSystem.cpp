/*
 * Turns polled mouse state into pointer events. On an update with button activity, the current
 * system packs position and left button into a frame, raycasts, hands the front hit to the input
 * module and, on a press, selects the object the module recorded. Enabled systems share one static
 * list, whose order decides which is current.
 */
#include "platform/ui/events/EventSystem.h"

#include <algorithm>

#include "platform/core/input/Input.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace platform {

std::vector<Ref<EventSystem>>& EventSystem::Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}

EventSystem* EventSystem::current() {
    for (const Ref<EventSystem>& system : Enabled()) {
        if (system) {
            return system.Get();
        }
    }
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

bool EventSystem::IsPointerOverGameObject() const {
    const Vector3 pointer = Input::mousePosition();
    return !RaycastAll({pointer.x, pointer.y}).empty();
}

void EventSystem::OnEnable() {
    std::erase_if(Enabled(), [](const Ref<EventSystem>& s) { return !s; });
    // Appending keeps the earliest enabled system current: with A, B listed, disabling and
    // re-enabling A gives B, A, and B stays current.
    Enabled().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    module_.Cancel();
}

void EventSystem::Update() {
    if (current() != this) {
        return;
    }
    const Vector3 pointer = Input::mousePosition();
    PointerInputModule::Frame frame;
    frame.position = Vector2(pointer.x, pointer.y);
    frame.pressed = Input::GetMouseButtonDown(0);
    frame.held = Input::GetMouseButton(0);
    frame.released = Input::GetMouseButtonUp(0);
    // Without button activity nothing is raycast or processed, so mere hovering delivers no events
    // from here.
    if (!frame.pressed && !frame.held && !frame.released) {
        return;
    }
    const std::vector<RaycastResult> hits = RaycastAll(frame.position);
    module_.Process(frame, hits.empty() ? RaycastResult{} : hits.front());
    if (frame.pressed) {
        SetSelectedGameObject(module_.pointer().pointerPress.Get());
    }
}

void EventSystem::Serialize(FieldVisitor& visitor) {
    // The module owns the threshold, so it goes through a local that the visitor can read or
    // replace.
    int threshold = pixelDragThreshold();
    visitor.Field("pixelDragThreshold", threshold);
    set_pixelDragThreshold(threshold);
}

}  // namespace platform
