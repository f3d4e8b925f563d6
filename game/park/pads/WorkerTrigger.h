#pragma once

#include "game/park/pads/MoneyTrigger.h"

namespace TALMERIX::Component::GameObjects::WUI {

// The pad that hires the worker of its slot or raises the worker's level.
class WorkerTrigger : public Trigger::MoneyTrigger {
public:
    // Hires or upgrades the worker, by the pad's kind.
    void Worker_StateChack();

    void Awake() override;
};

}  // namespace TALMERIX::Component::GameObjects::WUI
