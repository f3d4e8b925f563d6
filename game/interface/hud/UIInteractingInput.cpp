/*
 * Reads named buttons from the engine's input and masks them while the pointer is over the
 * interface. The three queries differ only in the engine state they pass to one shared filter.
 */
#include "game/interface/hud/UIInteractingInput.h"

#include "platform/core/input/Input.h"
#include "platform/ui/events/EventSystem.h"

namespace TALMERIX::Systems {

bool UIInteractingInput::GetButton(const std::string& name) {
    return OffInterface(platform::Input::GetButton(name));
}

bool UIInteractingInput::GetButtonUp(const std::string& name) {
    return OffInterface(platform::Input::GetButtonUp(name));
}

bool UIInteractingInput::GetButtonDown(const std::string& name) {
    return OffInterface(platform::Input::GetButtonDown(name));
}

bool UIInteractingInput::OffInterface(bool state) {
    const platform::EventSystem* events = platform::EventSystem::current();
    // With no event system the state passes through unchanged.
    return state && (events == nullptr || !events->IsPointerOverGameObject());
}

}  // namespace TALMERIX::Systems
