#pragma once

#include <memory>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/render/animation/AnimationEventSender.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/render/animation/ClipPlayback.h"
#include "platform/render/animation/TransformBindings.h"

namespace platform {

// The legacy animation component: plays one clip at a time from an animation file's clips, with the same
// events and key frames as an animator but no state machine. A clip that does not loop stops at its end
// and holds its last pose.
class Animation final : public Behaviour {
private:
    std::string clipsName_;
    std::string clip_;
    bool playAutomatically_ = true;
    std::shared_ptr<const AnimatorController> library_;
    bool loaded_ = false;
    const AnimationClip* playing_ = nullptr;
    // Counts starts and stops, so that an event that restarts or stops ends the step that sent it.
    int generation_ = 0;
    ClipPlayback playback_;
    TransformBindings bindings_;
    AnimationEventSender events_;

public:
    // The default clip's name.
    const std::string& clip() const { return clip_; }
    void set_clip(std::string name) { clip_ = std::move(name); }
    // Whether the default clip starts each time the component becomes enabled and active.
    bool playAutomatically() const { return playAutomatically_; }

    // Plays the default clip from its start; false (logged) when the file has no such clip.
    bool Play() { return Play(clip_); }
    // Plays the named clip from its start, in place of whatever played.
    bool Play(const std::string& name);
    // Stops whatever plays; the pose stays as it was.
    void Stop();
    // Whether any clip plays.
    bool isPlaying() const { return playing_ != nullptr; }
    // Whether the named clip plays.
    bool IsPlaying(const std::string& name) const;
    // Moves the playing clip on by `seconds` of game time: events, then the pose.
    void Evaluate(float seconds);

    // Plays the default clip when it plays automatically.
    void OnEnable() override;
    // Steps the playing clip by the frame's time.
    void LateUpdate() override;
    // Lists "clips" (the file), "clip" and "playAutomatically".
    void Serialize(FieldVisitor& visitor) override;

private:
    const AnimatorController* Library();
};

}  // namespace platform
