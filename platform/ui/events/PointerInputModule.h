#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace platform {

// Turns one pointer's frames into handler events, as a touch screen gives them: enter on press, exit on
// release; down, up and click; a drag once the pointer moved the drag threshold, which takes the press
// away from what was pressed (that hears "up" and no click).
class PointerInputModule {
public:
    // The pointer in one frame.
    struct Frame {
        Vector2 position;
        bool pressed = false;
        bool held = false;
        bool released = false;
    };

    // Delivers the events of one frame; `top` is the front hit at the frame's position (may be empty).
    void Process(const Frame& frame, const RaycastResult& top);
    // Ends a press in progress: up and end of drag to their objects, exit to everything entered.
    void Cancel();
    // The pointer's state, as the last handler saw it.
    const PointerEventData& pointer() const { return data_; }
    // Pixels a pressed pointer must move before a drag starts.
    int dragThreshold() const { return dragThreshold_; }
    void set_dragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

private:
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    void EndDrag(GameObject* dropTarget);
    void HandleEnterExit(GameObject* entered);
    void ExitAll();

    PointerEventData data_;
    int dragThreshold_ = 10;
};

}  // namespace platform
