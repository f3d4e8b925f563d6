#pragma once

#include <string>

namespace TALMERIX::Systems {

// The engine's button state, except that a press over the interface does not count: while an input event
// system exists, a true state holds only while the first pointer is not over an interface element.
class UIInteractingInput {
public:
    // Held.
    static bool GetButton(const std::string& name);
    // Released in this frame.
    static bool GetButtonUp(const std::string& name);
    // Pressed in this frame.
    static bool GetButtonDown(const std::string& name);

private:
    // A true state counts unless the first pointer is over the interface.
    static bool OffInterface(bool state);
};

}  // namespace TALMERIX::Systems
