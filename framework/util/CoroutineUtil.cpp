/*
 * Builds the waits by polling a clock, a predicate or both once per frame. The loops test before
 * they yield, and Combined hands over to Timed when it has no predicate.
 */
#include "framework/util/CoroutineUtil.h"

#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Util {

double CoroutineUtil::Now(Clock clock) {
    switch (clock) {
        case Clock::Scaled:
            return platform::Time::time();
        case Clock::Unscaled:
            return platform::Time::unscaledTime();
        case Clock::Real:
            break;
    }
    return platform::Time::realtimeSinceStartupAsDouble();
}

platform::Routine CoroutineUtil::Timed(Clock clock, double sec) {
    // Fixed once, on the same clock the loop polls; a `sec` of zero or less ends without yielding.
    const double deadline = Now(clock) + sec;
    while (Now(clock) < deadline) {
        co_await platform::NextFrame{};
    }
}

platform::Routine CoroutineUtil::Condition(Predicate predicate, bool isUntil) {
    if (!predicate) {
        co_return;
    }
    // `isUntil` is the predicate result that ends the wait: true for Until, false for While.
    while (predicate() != isUntil) {
        co_await platform::NextFrame{};
    }
}

platform::Routine CoroutineUtil::Combined(Clock clock, double sec, Predicate predicate, bool isOr,
                                          bool isUntil) {
    if (!predicate) {
        co_await Timed(clock, sec);
        co_return;
    }
    const double deadline = Now(clock) + sec;
    // The joins short-circuit: an Or wait asks the predicate only while time is left, an And wait only
    // once it is up.
    for (;;) {
        const bool timeLeft = Now(clock) < deadline;
        // In an And wait of 3 seconds, a predicate true at 1 second but false at 3 keeps waiting,
        // as it is not asked earlier.
        const bool waiting = isOr ? timeLeft && predicate() != isUntil : timeLeft || predicate() != isUntil;
        if (!waiting) {
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace Orrivane::Util
