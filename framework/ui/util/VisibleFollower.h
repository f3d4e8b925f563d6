#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::Util {

// Shows a set of objects one frame after itself and hides them with itself.
class VisibleFollower : public platform::Behaviour {
public:
    // The objects that follow; missing entries are skipped.
    std::vector<platform::Ref<platform::GameObject>> _followers;

    // Activates the followers at the next frame.
    void OnEnable() override;
    // Cancels that and deactivates the followers.
    void OnDisable() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Waits a frame, then shows the followers.
    platform::Routine Co_ShowFollowers();
    void SetFollowersActive(bool active);

    platform::RoutineHandle _coShow;
};

}  // namespace Orrivane::Util
