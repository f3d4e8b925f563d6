#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/routines/RoutineWaits.h"

namespace platform {
class CanvasGroup;
}

namespace Orrivane::Util {

// Routine and canvas-group operations on a scene component. Everything runs on the component it is
// given, so it stops with that component, never on the application's routine host.
class BehaviourExtensions {
public:
    using Callback = std::function<void()>;

    // Calls `callback` in the next frame, never in this one; an empty callback is allowed.
    static platform::RoutineHandle Invoke(platform::Behaviour* src, Callback callback) {
        return Start(src, WaitForInvoke(platform::NextFrame{}, std::move(callback)));
    }
    // Calls `callback` once the nested routine `enumerator` has ended.
    static platform::RoutineHandle Invoke(platform::Behaviour* src, platform::Routine enumerator,
                                          Callback callback) {
        return Start(src, WaitForInvoke(std::move(enumerator), std::move(callback)));
    }
    // Calls `callback` once the engine wait `instruction` (WaitSeconds and the like) is over.
    template <typename Instruction>
    static platform::RoutineHandle Invoke(platform::Behaviour* src, Instruction instruction,
                                          Callback callback) {
        return Start(src, WaitForInvoke(std::move(instruction), std::move(callback)));
    }
    // The routine behind Invoke: awaits `job`, then calls `callback` when there is one.
    template <typename Job>
    static platform::Routine WaitForInvoke(Job job, Callback callback);
    // Stops the routine held in `target`, if any, and clears the slot.
    static void ReleaseCoroutine(platform::Behaviour* src, platform::RoutineHandle& target);
    // Stops the routine held in `target`, then starts `routine` there; an empty routine leaves it clear.
    static void SwapCoroutine(platform::Behaviour* src, platform::RoutineHandle& target,
                              platform::Routine routine);
    // Stops every routine of `src` and starts `routine` on it.
    static platform::RoutineHandle StopAllAndStartCoroutine(platform::Behaviour* src,
                                                            platform::Routine routine);
    // Cancels the pending named calls of `methodName` on `src`, then calls it after `time` seconds.
    static void CancelAndInvoke(platform::Behaviour* src, const std::string& methodName, float time);
    // Cancels every pending named call on `src`, then calls `methodName` after `time` seconds.
    static void CancelAllAndInvoke(platform::Behaviour* src, const std::string& methodName, float time);
    // Opacity 1 and the given hit-testing and interactable flags.
    static void Show(platform::CanvasGroup* cg, bool blocksRaycasts = true, bool interactable = true);
    // Opacity 0 and the given flags.
    static void Hide(platform::CanvasGroup* cg, bool blocksRaycasts = false, bool interactable = false);

private:
    // Starts `routine` on `src`.
    static platform::RoutineHandle Start(platform::Behaviour* src, platform::Routine routine);
    // `src` itself; a missing component throws "BehaviourExtensions : src is null".
    static platform::Behaviour& Require(platform::Behaviour* src);
    static void Present(platform::CanvasGroup* cg, float alpha, bool blocksRaycasts, bool interactable);
};

template <typename Job>
platform::Routine BehaviourExtensions::WaitForInvoke(Job job, Callback callback) {
    co_await std::move(job);
    if (callback) {
        callback();
    }
}

}  // namespace Orrivane::Util
