#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A call a clip makes when its playback passes `time`: the method `functionName` of the components on the
// animated object, with `argument` (null when the clip gives none).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    nlohmann::json argument;
};

}  // namespace platform
