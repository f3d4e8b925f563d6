/*
 * Waits poll the latch once per frame, so the routine resumes in its own frame step, not inside
 * Signal.
 */
#include "framework/util/CoroutineWaiter.h"

#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Util {

platform::Routine CoroutineWaiter::Wait() {
    while (_isWait) {
        co_await platform::NextFrame{};
    }
    _isWait = true;
}

platform::Routine CoroutineWaiter::Wait(float timeoutSec) {
    const float start = platform::Time::realtimeSinceStartup();
    // An already released latch ends the wait without yielding a frame.
    while (_isWait && platform::Time::realtimeSinceStartup() - start < timeoutSec) {
        co_await platform::NextFrame{};
    }
    _isWait = true;
}

}  // namespace Orrivane::Util
