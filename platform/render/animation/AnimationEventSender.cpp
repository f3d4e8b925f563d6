/*
 * Calls the method an event names on the components of one object. The list overload passes events
 * on singly and asks after each whether to continue, so a receiver can end the round.
 */
#include "platform/render/animation/AnimationEventSender.h"

#include <exception>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/render/animation/AnimationEvent.h"

namespace platform {

void AnimationEventSender::Send(GameObject& target, const std::vector<const AnimationEvent*>& events,
                                const std::string& clip, const std::function<bool()>& goOn) {
    for (const AnimationEvent* event : events) {
        Send(target, *event, clip);
        if (!goOn()) {
            return;
        }
    }
}

void AnimationEventSender::Send(GameObject& target, const AnimationEvent& event, const std::string& clip) {
    // Handles, because a receiver may destroy a component of the object while the event goes round.
    std::vector<Ref<Component>> receivers;
    for (Component* component : target.GetComponents<Component>()) {
        receivers.emplace_back(component);
    }
    bool received = false;
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver) {
            continue;
        }
        try {
            // Invoke stands left of `||`, so later components still get the call once one has
            // received it.
            received = TypeRegistry::Invoke(*receiver, event.functionName, event.argument) || received;
        } catch (const std::exception& error) {
            // A throw counts as received: the exception is logged in place of the missing-receiver
            // message, and the remaining components still get the event.
            received = true;
            Log::Exception(error);
        }
    }
    // `insert` reports true only for a new name, which limits the message to once per sender.
    if (!received && reported_.insert(event.functionName).second) {
        Log::Error("AnimationEvent '" + event.functionName + "' on animation '" + clip +
                   "' has no receiver on " + target.name());
    }
}

}  // namespace platform
