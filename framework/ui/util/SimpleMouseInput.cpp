/*
 * Polls button 0 and turns its state into callbacks, with _isPressed choosing between following a
 * press and waiting for one. One Update raises at most one of them, and a held button raises the
 * move callback even when the pointer stayed still.
 */
#include "framework/ui/util/SimpleMouseInput.h"

#include <utility>

#include "platform/core/input/Input.h"

namespace Orrivane::Util {

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
    _onMouseDown = std::move(onMouseDown);
    _onMouseMove = std::move(onMouseMove);
    _onMouseUp = std::move(onMouseUp);
    _isPressed = false;
}

void SimpleMouseInput::Update() {
    const platform::Vector3 position = platform::Input::mousePosition();
    if (_isPressed) {
        _delta = position - _lastMousePosition;
        _lastMousePosition = position;
        if (platform::Input::GetMouseButton(0)) {
            Raise(_onMouseMove);
        } else {
            // Cleared before the call, so the up callback already sees IsPressed as false.
            _isPressed = false;
            Raise(_onMouseUp);
        }
        return;
    }
    if (platform::Input::GetMouseButtonDown(0)) {
        // The state is complete before the down callback, which may therefore read it or call
        // ReleaseMouse.
        _isPressed = true;
        _firstDownPosition = position;
        _lastMousePosition = position;
        _delta = platform::Vector3::zero();
        Raise(_onMouseDown);
    }
}

void SimpleMouseInput::Raise(const Callback& callback) const {
    if (callback) {
        callback(_lastMousePosition);
    }
}

}  // namespace Orrivane::Util
