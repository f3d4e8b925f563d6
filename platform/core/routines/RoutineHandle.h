#pragma once

#include <memory>

namespace platform {

struct RoutineState;

// What Start hands back: tells whether the routine still runs and lets the scheduler stop it. It does
// not keep the routine alive.
class RoutineHandle {
private:
    std::weak_ptr<RoutineState> state_;

public:
    RoutineHandle() = default;
    // Watches `state`; the scheduler makes these.
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    // True until the routine finished, failed or was stopped.
    bool IsRunning() const;
    // The routine's state while the scheduler still keeps it, else nullptr.
    std::shared_ptr<RoutineState> state() const { return state_.lock(); }
};

}  // namespace platform
