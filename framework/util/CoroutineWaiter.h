#pragma once

#include "platform/core/routines/Routine.h"

namespace Orrivane::Util {

// A re-arming latch for a routine that waits on a callback: the callback calls Signal, the routine
// awaits Wait, and every finished wait arms the latch again so one waiter serves several steps in a row.
// A signal that arrives before the wait is kept. Waits refer to the waiter, which must outlive them.
class CoroutineWaiter {
    // True while the latch is armed, that is while a wait must go on.
    bool _isWait = true;

public:
    // An armed latch.
    CoroutineWaiter() = default;
    CoroutineWaiter(const CoroutineWaiter&) = delete;
    CoroutineWaiter& operator=(const CoroutineWaiter&) = delete;

    // Releases the latch; signals are not counted.
    void Signal() { _isWait = false; }
    // Ends at the first step that finds the latch released, and arms it again.
    platform::Routine Wait();
    // Ends once released or once `timeoutSec` seconds of real time have passed, arming the latch either
    // way; which of the two ended it is not reported.
    platform::Routine Wait(float timeoutSec);
};

}  // namespace Orrivane::Util
