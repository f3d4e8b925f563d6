#pragma once

#include <memory>
#include <vector>

#include "game/park/unlocks/EventRegister.h"

namespace TALMERIX {

// Runs the unlock subscribers of a stage load once the scene has loaded and its pads are configured.
class EventSubscriberManager {
public:
    Azurel::TriggerManager* triggerManager = nullptr;
    // The subscribers still to run, in registration order.
    std::vector<std::unique_ptr<EventRegister>> subscribers;

    // Registers the subscribers of the scene load.
    explicit EventSubscriberManager(Azurel::TriggerManager& manager);

    // Registers the subscribers that wait for the scene to start.
    void AfterGameStartInitialize();
    // Runs every registered subscriber in order, then forgets them.
    void Subscribe();
    // Forgets every subscriber.
    void Dispose();
};

}  // namespace TALMERIX
