#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A call a clip makes when its playback passes `time`: the method `functionName` of the components on the
// animated object, with `argument` (null when the clip gives none).
struct AnimationEvent {
    // Seconds into the clip.
    float time = 0.0f;
    // The registered method to call.
    std::string functionName;
    // The value the method gets.
    nlohmann::json argument;
};

}  // namespace platform
