/*
 * Records start, activation and tracking calls; only Init has an answer. The flag is set in Init's
 * delayed callback just before `done` runs, so `done` already sees IsInitialized() return true.
 */
#include "platform/services/social/SimulatedSocialSdk.h"

#include <utility>

namespace platform {

SimulatedSocialSdk::SimulatedSocialSdk() : SimulatedService("SocialSdk") {}

void SimulatedSocialSdk::Init(std::function<void()> done) {
    Record("Init");
    Later(Delay("initializeDelay"), "OnInitialized", {}, [this, done = std::move(done)] {
        initialized_ = true;
        done();
    });
}

void SimulatedSocialSdk::ActivateApp() {
    Record("ActivateApp");
}

void SimulatedSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Record("SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

}  // namespace platform
