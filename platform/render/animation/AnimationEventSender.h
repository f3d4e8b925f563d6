#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class GameObject;
struct AnimationEvent;

// Delivers a clip's events to the components of the animated object: every component whose type
// registered a method of the event's name gets the call. An event nobody receives is logged once per
// function name.
class AnimationEventSender {
private:
    std::set<std::string> reported_;

public:
    // Sends `events` in order to `target`'s components, stopping early once `goOn` answers false (a receiver
    // changed what plays); `clip` names the clip in messages.
    void Send(GameObject& target, const std::vector<const AnimationEvent*>& events, const std::string& clip,
              const std::function<bool()>& goOn);

private:
    void Send(GameObject& target, const AnimationEvent& event, const std::string& clip);
};

}  // namespace platform
