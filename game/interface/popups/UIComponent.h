#pragma once

#include "game/interface/popups/UIInitializer.h"
#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::UI {

// Base of the game's popups that `UIOpener` opens.
class UIComponent : public platform::Behaviour, public Interface::UIInitializer {};

}  // namespace TALMERIX::UI
