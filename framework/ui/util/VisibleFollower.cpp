/*
 * Enabling starts a routine that activates the followers after a frame's wait; disabling stops
 * that routine and deactivates them.
 */
#include "framework/ui/util/VisibleFollower.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Util {

void VisibleFollower::OnEnable() {
    _coShow = StartCoroutine(Co_ShowFollowers());
}

void VisibleFollower::OnDisable() {
    // Stopped first, so that an object enabled and disabled within one frame does not have its
    // followers activated afterwards.
    StopCoroutine(_coShow);
    _coShow = {};
    SetFollowersActive(false);
}

void VisibleFollower::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_followers", _followers);
}

platform::Routine VisibleFollower::Co_ShowFollowers() {
    co_await platform::NextFrame{};
    SetFollowersActive(true);
}

void VisibleFollower::SetFollowersActive(bool active) {
    for (const auto& follower : _followers) {
        if (follower) {
            follower->SetActive(active);
        }
    }
}

}  // namespace Orrivane::Util
