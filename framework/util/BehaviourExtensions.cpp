/*
 * These helpers pass routines, delayed calls and canvas-group settings on to the object they are
 * given. Every routine start goes through Start and there through Require, so a null component
 * throws, whereas releasing a slot tolerates null. Handle slots belong to the caller and are
 * cleared or refilled in place.
 */
#include "framework/util/BehaviourExtensions.h"

#include <stdexcept>

#include "platform/ui/widgets/CanvasGroup.h"

namespace Orrivane::Util {

void BehaviourExtensions::ReleaseCoroutine(platform::Behaviour* src, platform::RoutineHandle& target) {
    if (src != nullptr && target.IsRunning()) {
        src->StopCoroutine(target);
    }
    // Cleared even when nothing was stopped, so a null `src` or an ended routine leaves no stale
    // handle behind.
    target = {};
}

void BehaviourExtensions::SwapCoroutine(platform::Behaviour* src, platform::RoutineHandle& target,
                                        platform::Routine routine) {
    ReleaseCoroutine(src, target);
    // An empty routine turns the swap into a plain release; a null `src` does not throw then,
    // because only Start requires it.
    if (routine.frame()) {
        target = Start(src, std::move(routine));
    }
}

platform::RoutineHandle BehaviourExtensions::StopAllAndStartCoroutine(platform::Behaviour* src,
                                                                      platform::Routine routine) {
    // A null `src` passes this test only to throw in Start.
    if (src != nullptr) {
        src->StopAllCoroutines();
    }
    return Start(src, std::move(routine));
}

void BehaviourExtensions::CancelAndInvoke(platform::Behaviour* src, const std::string& methodName,
                                          float time) {
    // Require comes first, so the plain `src->` on the next line never meets null. Cancelling
    // after the Invoke would drop the new call as well.
    Require(src).CancelInvoke(methodName);
    src->Invoke(methodName, time);
}

void BehaviourExtensions::CancelAllAndInvoke(platform::Behaviour* src, const std::string& methodName,
                                             float time) {
    // The order matters here too: this cancel takes every pending call, whatever its name.
    Require(src).CancelInvoke();
    src->Invoke(methodName, time);
}

void BehaviourExtensions::Show(platform::CanvasGroup* cg, bool blocksRaycasts, bool interactable) {
    Present(cg, 1.0f, blocksRaycasts, interactable);
}

void BehaviourExtensions::Hide(platform::CanvasGroup* cg, bool blocksRaycasts, bool interactable) {
    Present(cg, 0.0f, blocksRaycasts, interactable);
}

platform::RoutineHandle BehaviourExtensions::Start(platform::Behaviour* src, platform::Routine routine) {
    return Require(src).StartCoroutine(std::move(routine));
}

platform::Behaviour& BehaviourExtensions::Require(platform::Behaviour* src) {
    if (src == nullptr) {
        throw std::invalid_argument("BehaviourExtensions : src is null");
    }
    return *src;
}

void BehaviourExtensions::Present(platform::CanvasGroup* cg, float alpha, bool blocksRaycasts,
                                  bool interactable) {
    if (cg == nullptr) {
        throw std::invalid_argument("BehaviourExtensions : cg is null");
    }
    cg->set_alpha(alpha);
    cg->set_blocksRaycasts(blocksRaycasts);
    cg->set_interactable(interactable);
}

}  // namespace Orrivane::Util
