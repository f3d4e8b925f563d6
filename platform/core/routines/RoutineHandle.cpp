/*
 * Counts a routine as ended when its state is gone or no longer running.
 */
#include "platform/core/routines/RoutineHandle.h"

#include "platform/core/routines/RoutineState.h"

namespace platform {

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<RoutineState> running = state_.lock();
    return running && running->running;
}

}  // namespace platform
