#include "game/interface/hud/UIInteractingInput.h"

#include "platform/core/input/Input.h"
#include "platform/ui/events/EventSystem.h"

namespace TALMERIX::Systems {

namespace {

// The primary button is the first pointer; every other name is a key.
enum class Edge { Held, Up, Down };

bool RawButton(const std::string& name, Edge edge) {
    if (name == "Fire1") {
        switch (edge) {
            case Edge::Held:
                return platform::Input::GetMouseButton(0);
            case Edge::Up:
                return platform::Input::GetMouseButtonUp(0);
            case Edge::Down:
                return platform::Input::GetMouseButtonDown(0);
        }
    }
    switch (edge) {
        case Edge::Held:
            return platform::Input::GetKey(name);
        case Edge::Up:
            return platform::Input::GetKeyUp(name);
        case Edge::Down:
            return platform::Input::GetKeyDown(name);
    }
    return false;
}

}  // namespace

bool UIInteractingInput::GetButton(const std::string& name) {
    return OffInterface(RawButton(name, Edge::Held));
}

bool UIInteractingInput::GetButtonUp(const std::string& name) {
    return OffInterface(RawButton(name, Edge::Up));
}

bool UIInteractingInput::GetButtonDown(const std::string& name) {
    return OffInterface(RawButton(name, Edge::Down));
}

bool UIInteractingInput::OffInterface(bool state) {
    const platform::EventSystem* events = platform::EventSystem::current();
    return state && (events == nullptr || !events->IsPointerOverGameObject());
}

}  // namespace TALMERIX::Systems
