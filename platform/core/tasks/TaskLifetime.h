#pragma once

namespace platform {

// How long a task a behaviour starts (Behaviour::StartTask) may run: what ends it without resuming it.
enum class TaskLifetime {
    UntilDestroyed,  // the behaviour is destroyed (its object too, or the scene it belongs to)
    UntilDisabled,   // the behaviour is disabled, its object deactivated (returned to its pool), or destroyed
};

}  // namespace platform
