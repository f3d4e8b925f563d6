/*
 * Turns one JSON clip entry into a clip ready for playback. The length is settled first, since
 * event times are clamped to it; events are then sorted and curves read one by one.
 */
#include "platform/render/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log/Log.h"

namespace platform {

namespace {

void ReportDropped(const std::string& source, const std::string& clip, const char* what, const char* why) {
    Log::Error(source + ": clip '" + clip + "': " + what + " left out: " + why);
}

}  // namespace

AnimationClip AnimationClip::Read(const nlohmann::json& json, const std::string& source) {
    AnimationClip clip;
    clip.name_ = json.value("name", std::string());
    if (clip.name_.empty()) {
        throw std::invalid_argument("a clip without a name");
    }
    clip.length_ = json.value("length", 1.0f);
    clip.loop_ = json.value("loop", false);
    clip.speed_ = json.value("speed", 1.0f);
    // Written as a negated test so that NaN is refused too. The clamp below needs an upper bound
    // that is not under 0.
    if (!(clip.length_ > 0.0f)) {
        Log::Error(source + ": clip '" + clip.name_ + "' has no positive length; it plays as 1 s");
        clip.length_ = 1.0f;
    }
    for (const auto& entry : json.value("events", nlohmann::json::array())) {
        AnimationEvent event{entry.value("time", 0.0f), entry.value("function", std::string()),
                             entry.value("argument", nlohmann::json())};
        if (event.functionName.empty()) {
            ReportDropped(source, clip.name_, "an event", "it names no function");
            continue;
        }
        // In a 2 s clip, an event at 2.5 moves to 2 and one at -1 moves to 0.
        event.time = std::clamp(event.time, 0.0f, clip.length_);
        clip.events_.push_back(std::move(event));
    }
    // A stable sort keeps events of equal time in file order.
    std::stable_sort(clip.events_.begin(), clip.events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const auto& entry : json.value("curves", nlohmann::json::array())) {
        // Caught per curve, so one broken curve costs only itself and not the clip.
        try {
            clip.curves_.push_back(TransformCurve::Read(entry));
        } catch (const std::exception& error) {
            ReportDropped(source, clip.name_, "a curve", error.what());
        }
    }
    return clip;
}

}  // namespace platform
