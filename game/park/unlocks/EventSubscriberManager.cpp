/*
 * Collects one-shot subscribers in two batches, from the constructor and from
 * AfterGameStartInitialize, and hands each the trigger manager in Subscribe.
 */
#include "game/park/unlocks/EventSubscriberManager.h"

#include "game/interface/social/SnsEventSubscriber.h"
#include "game/park/TriggerManager.h"
#include "game/park/unlocks/FreeRVEventSubscriber.h"
#include "game/park/unlocks/RVStartEventSubscriber.h"
#include "game/park/unlocks/ReviewEventSubscriber.h"
#include "game/park/unlocks/UIOpenEventSubscriber.h"
#include "game/park/unlocks/VisitorSpawnEventSubscriber.h"

namespace TALMERIX {

EventSubscriberManager::EventSubscriberManager(Azurel::TriggerManager& manager) : triggerManager(&manager) {
    subscribers.push_back(std::make_unique<UIOpenEventSubscriber>());
    subscribers.push_back(std::make_unique<RVStartEventSubscriber>());
    subscribers.push_back(std::make_unique<ReviewEventSubscriber>());
    subscribers.push_back(std::make_unique<SnsEventSubscriber>());
    subscribers.push_back(std::make_unique<FreeRVEventSubscriber>());
}

void EventSubscriberManager::AfterGameStartInitialize() {
    // Goes behind whatever is still queued, and binds at the next Subscribe call.
    subscribers.push_back(std::make_unique<VisitorSpawnEventSubscriber>());
}

void EventSubscriberManager::Subscribe() {
    for (const auto& subscriber : subscribers) {
        subscriber->Subscribe(*triggerManager);
    }
    // Destroys the subscribers, so a second call cannot bind them twice. Their reactions live on
    // in the pads.
    subscribers.clear();
}

void EventSubscriberManager::Dispose() {
    // Subscribers that have not run yet are dropped without binding; reactions already bound stay.
    subscribers.clear();
}

}  // namespace TALMERIX
