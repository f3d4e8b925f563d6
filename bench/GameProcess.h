#pragma once

#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/log/Log.h"

namespace bench {

// A process about to run the game as the executable does, with every type it registers, and quiet.
inline void PrepareGameProcess() {
    platform::Log::SetConsoleOutput(false);
    platform::PlatformTypes::Register();
    Orrivane::Core::ShellTypes::Register();
    Orrivane::UI::UiKitTypes::Register();
    GameTypes::Register();
}

}  // namespace bench
