#pragma once

#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// The header's map, shop and upgrade buttons come on at their point of the stage's chain.
class UIOpenEventSubscriber : public EventRegister {
protected:
    void SubscribeProcess() override;
};

}  // namespace TALMERIX
