#pragma once

#include <coroutine>

#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWait.h"

namespace platform {

// One started routine as the scheduler keeps it; RoutineHandle watches it weakly.
struct RoutineState {
    // Owns the outermost frame and, through the awaits in it, every nested routine's frame.
    Routine root;
    // The routine ends without resuming once this object is destroyed; unset means "no host".
    Ref<Object> host;
    // The host's address at Start, compared only, so that StopAllFor works during the host's destruction.
    const Object* hostAddress = nullptr;
    // The innermost frame, suspended at `wait`.
    std::coroutine_handle<> leaf;
    // What the leaf waits for.
    RoutineWait wait;
    // False once the routine finished or was stopped.
    bool running = true;
    // True while the routine's code or its wait predicate runs: destroying the frame must wait until it
    // returns.
    bool executing = false;
};

}  // namespace platform
