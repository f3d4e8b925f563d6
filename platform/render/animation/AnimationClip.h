#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/animation/AnimationEvent.h"
#include "platform/render/animation/TransformCurve.h"

namespace platform {

// A clip of an animation file: its length, whether it loops, its playback speed, the events it sends at
// clip times (in time order) and the key-frame curves that move transforms below the animated object.
class AnimationClip {
private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    float speed_ = 1.0f;
    std::vector<AnimationEvent> events_;
    std::vector<TransformCurve> curves_;

public:
    // Reads a clip entry of the file `source`. A broken event or curve is logged and left out; a length that
    // is not positive is logged and taken as 1 s. Throws std::invalid_argument for a clip without a name.
    static AnimationClip Read(const nlohmann::json& json, const std::string& source);

    // How states and Animation.Play name the clip.
    const std::string& name() const { return name_; }
    // Seconds of one playback at speed 1.
    float length() const { return length_; }
    // Whether playback wraps at the end instead of holding the last pose.
    bool isLooping() const { return loop_; }
    // Factor on the playback speed of every state and animation that plays the clip.
    float speed() const { return speed_; }
    // The events in time order.
    const std::vector<AnimationEvent>& events() const { return events_; }
    // The key-frame curves.
    const std::vector<TransformCurve>& curves() const { return curves_; }
};

}  // namespace platform
