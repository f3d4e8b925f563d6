#pragma once

#include <functional>
#include <utility>

#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/routines/WaitPredicate.h"

namespace Orrivane::Util {

// Ready-made waits on three clocks: scaled game time (stops at time scale 0), unscaled frame time and
// real time. Each answers a new routine to start or await; a wait that is already over ends at its first
// step, in the frame it starts. A predicate may be an empty std::function, which is never called. As with
// the engine's own waits, a predicate written in place must own nothing (capture by reference).
class CoroutineUtil {
public:
    using Predicate = std::function<bool()>;

    // Shared instructions to await: the end of the current frame, and the next physics step.
    static inline const platform::EndOfFrame WaitForEndOfFrame{};
    static inline const platform::WaitForFixedUpdate WaitForFixedUpdate{};

    // `sec` seconds on the scaled, unscaled or real clock.
    static platform::Routine WaitForSeconds(double sec) { return Timed(Clock::Scaled, sec); }
    static platform::Routine WaitForSecondsUnscaled(double sec) { return Timed(Clock::Unscaled, sec); }
    static platform::Routine WaitForSecondsRealtime(double sec) { return Timed(Clock::Real, sec); }
    // Until the predicate holds, or while it holds; an empty predicate ends at once.
    template <platform::WaitPredicate F>
    static platform::Routine WaitUntil(F&& predicate) {
        return Condition(Fn(predicate), true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitWhile(F&& predicate) {
        return Condition(Fn(predicate), false);
    }

    // Scaled time up, or the predicate true (Or); time up and the predicate true (And); While waits on the
    // predicate turning false. An Or wait ends at its deadline at the latest; an And wait never before it.
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsOrUntil(double sec, F&& p) {
        return WaitForSeconds_PredicateJob(sec, Fn(p), true, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsAndUntil(double sec, F&& p) {
        return WaitForSeconds_PredicateJob(sec, Fn(p), false, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsOrWhile(double sec, F&& p) {
        return WaitForSeconds_PredicateJob(sec, Fn(p), true, false);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsAndWhile(double sec, F&& p) {
        return WaitForSeconds_PredicateJob(sec, Fn(p), false, false);
    }
    // The same four on the unscaled clock.
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsUnscaledOrUntil(double sec, F&& p) {
        return WaitForUnscaled_PredicateJob(sec, Fn(p), true, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsUnscaledAndUntil(double sec, F&& p) {
        return WaitForUnscaled_PredicateJob(sec, Fn(p), false, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsUnscaledOrWhile(double sec, F&& p) {
        return WaitForUnscaled_PredicateJob(sec, Fn(p), true, false);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsUnscaledAndWhile(double sec, F&& p) {
        return WaitForUnscaled_PredicateJob(sec, Fn(p), false, false);
    }
    // The same four on the real clock.
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsRealtimeOrUntil(double sec, F&& p) {
        return WaitForRealtime_PredicateJob(sec, Fn(p), true, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsRealtimeAndUntil(double sec, F&& p) {
        return WaitForRealtime_PredicateJob(sec, Fn(p), false, true);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsRealtimeOrWhile(double sec, F&& p) {
        return WaitForRealtime_PredicateJob(sec, Fn(p), true, false);
    }
    template <platform::WaitPredicate F>
    static platform::Routine WaitForSecondsRealtimeAndWhile(double sec, F&& p) {
        return WaitForRealtime_PredicateJob(sec, Fn(p), false, false);
    }

    // The combined wait on each clock: Or or And join, Until or While sense.
    static platform::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                         bool isUntil) {
        return Combined(Clock::Scaled, sec, std::move(predicate), isOr, isUntil);
    }
    static platform::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                          bool isUntil) {
        return Combined(Clock::Unscaled, sec, std::move(predicate), isOr, isUntil);
    }
    static platform::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                          bool isUntil) {
        return Combined(Clock::Real, sec, std::move(predicate), isOr, isUntil);
    }

private:
    enum class Clock { Scaled, Unscaled, Real };

    template <typename F>
    static Predicate Fn(F&& predicate) {
        return Predicate(std::forward<F>(predicate));
    }
    // Seconds on `clock` now, read afresh at each step.
    static double Now(Clock clock);
    static platform::Routine Timed(Clock clock, double sec);
    static platform::Routine Condition(Predicate predicate, bool isUntil);
    static platform::Routine Combined(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil);
};

}  // namespace Orrivane::Util
