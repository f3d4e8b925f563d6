#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"

namespace platform {

// An in-game native ad of the second ads SDK: a surface in the 3D scene (the renderer on its object) that
// loads its unit's ad when it starts. A failed load raises `onAdLoadFailed` with the SDK's error message.
class NativeInGameAd : public Behaviour {
private:
    std::string adUnitId_;
    Event<std::string> onAdLoadFailed_;

public:
    const std::string& adUnitId() const { return adUnitId_; }
    void set_adUnitId(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
    // Raised once per failed load, with the error message.
    Event<std::string>& onAdLoadFailed() { return onAdLoadFailed_; }

    // Asks the SDK for the unit's ad.
    void Start() override;
    // Lists "adUnitId" and "onAdLoadFailed".
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
