#pragma once

#include <functional>
#include <utility>

#include "platform/core/loop/Engine.h"

namespace Orrivane::Core::AnalyticsV2 {

// Runs `reset` when the running engine shuts down, so that state meant for one run of the application
// starts afresh with the next; without an engine the state lasts the process.
inline void ResetAtShutdown(std::function<void()> reset) {
    if (platform::Engine::HasCurrent()) {
        platform::Engine::Current().OnShutdown(std::move(reset));
    }
}

}  // namespace Orrivane::Core::AnalyticsV2
