#pragma once

#include <functional>

#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util {

// Follows one press of the primary pointer from down to up for an owner that steps it once per frame, and
// reports the press, each move while held, and the release, with positions in screen coordinates.
class SimpleMouseInput {
public:
    // Called with the pointer's position.
    using Callback = std::function<void(platform::Vector3)>;

    // Keeps the callbacks (any may be empty) and forgets a press.
    void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
    // One frame of the press: down, move or up.
    void Update();
    // Forgets the press without the up call; the next press starts anew.
    void ReleaseMouse() { _isPressed = false; }

    // Where the press went down.
    platform::Vector3 FirstDownPosition() const { return _firstDownPosition; }
    // Where the pointer was at the last step.
    platform::Vector3 LastMousePosition() const { return _lastMousePosition; }
    // How far the pointer moved at the last step.
    platform::Vector3 Delta() const { return _delta; }
    // Whether a press is followed.
    bool IsPressed() const { return _isPressed; }
    // How far the pointer is from where the press went down.
    platform::Vector3 MoveDistance() const { return _lastMousePosition - _firstDownPosition; }

private:
    // Calls `callback` with the last position, when there is one.
    void Raise(const Callback& callback) const;

    Callback _onMouseDown;
    Callback _onMouseMove;
    Callback _onMouseUp;
    platform::Vector3 _firstDownPosition = platform::Vector3::zero();
    platform::Vector3 _lastMousePosition = platform::Vector3::zero();
    platform::Vector3 _delta = platform::Vector3::zero();
    bool _isPressed = false;
};

}  // namespace Orrivane::Util
