#pragma once

#include "game/park/pads/MoneyTrigger.h"

namespace TALMERIX {

// An area's pay pad: paid, it opens the area and records it as bought.
class AreaUnlockTrigger : public Component::Trigger::MoneyTrigger {
public:
    void Awake() override;

private:
    void OpenArea();
};

}  // namespace TALMERIX
