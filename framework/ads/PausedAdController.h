#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::LaunchOps::Ads {

// Shows an app-open ad when the application comes back after a while in the background, unless ads are
// removed or another ad holds the resume ad back.
class PausedAdController : public platform::Behaviour {
public:
    void OnApplicationPause(bool pauseStatus) override;
};

}  // namespace Orrivane::LaunchOps::Ads
