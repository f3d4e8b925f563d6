/*
 * Moves frame ownership between routines and links a nested frame to its parent on the way in,
 * passing its exception up on the way out.
 */
#include "platform/core/routines/Routine.h"

#include <utility>

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame is destroyed as `dropped` leaves scope, when this routine already holds
        // the new one.
        Routine dropped(std::exchange(frame_, std::exchange(other.frame_, nullptr)));
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    RoutinePromise& child = child_.frame().promise();
    child.state = parent.promise().state;
    child.parent = parent;
    return child_.frame();
}

void Routine::Awaiter::await_resume() const {
    if (child_.frame().promise().exception) {
        std::rethrow_exception(child_.frame().promise().exception);
    }
}

}  // namespace platform
