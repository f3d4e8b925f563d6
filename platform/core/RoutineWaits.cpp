/*
 * Turns each awaitable into a RoutineWait and hands it to the suspended routine's promise. Frame
 * waits carry a condition to test, or none when the next frame is enough, while the other two name
 * their own pass.
 */
#include "platform/core/RoutineWaits.h"

#include <utility>

#include "platform/core/Time.h"

namespace platform {

namespace {

// A wait resumed by ResumeFrame; the scheduler stamps the frame and pass.
RoutineWait OnFrame(std::function<bool()> ready) {
    return {RoutineWait::Phase::Frame, std::move(ready), 0, 0, 0};
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    frame.promise().Suspend(OnFrame({}));
}

void WaitSeconds::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    // The end is fixed when the wait begins: 2 seconds awaited at time 10 are over at the first
    // check that reads 12 or more.
    const float end = Time::time() + seconds;
    frame.promise().Suspend(OnFrame([end] { return Time::time() >= end; }));
}

void WaitRealtime::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    const float end = Time::realtimeSinceStartup() + seconds;
    frame.promise().Suspend(OnFrame([end] { return Time::realtimeSinceStartup() >= end; }));
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    frame.promise().Suspend(OnFrame(predicate));
}

void WaitWhile::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    // The lambda holds its own copy of the predicate, so the stored condition does not point back
    // into the awaitable.
    frame.promise().Suspend(OnFrame([predicate = predicate] { return !predicate(); }));
}

void EndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    frame.promise().Suspend(RoutineWait{RoutineWait::Phase::EndOfFrame, {}, 0, 0, 0});
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<RoutinePromise> frame) const {
    frame.promise().Suspend(RoutineWait{RoutineWait::Phase::FixedStep, {}, 0, 0, 0});
}

}  // namespace platform
