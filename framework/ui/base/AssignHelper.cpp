/*
 * Keeps one static slot for the mounted view, paired with its liveness record; mounting another
 * view simply replaces both.
 */
#include "framework/ui/base/AssignHelper.h"

#include "platform/core/log/Log.h"

namespace Orrivane::UIv2 {

bool AssignHelper::MountUI(IClickEventable* ui) {
    // The cast gives nullptr for a null view and for one that is no scene object; only the former
    // is refused.
    const auto* object = dynamic_cast<const platform::Object*>(ui);
    if (ui == nullptr || (object != nullptr && !object->IsAlive())) {
        platform::Log::Error(
            "[Orrivane.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    _mountedScript = ui;
    // Without a liveness record, the view counts as mounted until it is unmounted or replaced.
    mountedLife_ = object != nullptr ? object->life() : nullptr;
    return true;
}

void AssignHelper::UnmountUI(const IClickEventable* ui) {
    // Compares addresses only, so a late unmount of view A leaves a newer view B mounted.
    if (ui != nullptr && ui == _mountedScript) {
        _mountedScript = nullptr;
        mountedLife_.reset();
    }
}

IClickEventable* AssignHelper::MountedScript() {
    return mountedLife_ && !mountedLife_->alive ? nullptr : _mountedScript;
}

}  // namespace Orrivane::UIv2
