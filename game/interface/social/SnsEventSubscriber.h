#pragma once

#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// The social-follow set-up of a stage start: the daily popup's routine while a network is left, and the
// HUD's social button, hidden until the first kids' ride reaches level 1 (shown at once once stage 1's ride
// is past it).
class SnsEventSubscriber : public EventRegister {
protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
