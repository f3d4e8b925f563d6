#pragma once

#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/RaycastResult.h"

namespace platform {

// The pointer as the event handlers see it: where it is and was pressed, what it pressed, hovers and drags.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (down handler, else click handler), its raw hit, and what it entered.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerEnter;
    // The object that takes drag events for this press, and whether a drag runs.
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Cleared when a drag takes over the press, so the release is no click.
    bool eligibleForClick = false;
    // Whether a drag starts only after the pointer moved the threshold (a handler may clear it).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    // Every object the pointer is inside of, from the hit up.
    std::vector<Ref<GameObject>> hovered;
};

}  // namespace platform
