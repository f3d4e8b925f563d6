#pragma once

#include <optional>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/cameras/CameraBlend.h"
#include "platform/render/cameras/CameraState.h"

namespace platform {

class VirtualCamera;

// Sits on the main camera and shows the best live virtual camera: it cuts to the first one, and when
// another becomes the best it blends from where the camera stands to the new one over `defaultBlend`
// seconds, eased in and out. It steps in LateUpdate, once the frame has moved the targets.
class CameraBrain final : public Behaviour {
private:
    float defaultBlend_ = 2.0f;
    Ref<VirtualCamera> active_;
    std::optional<CameraState> shown_;
    std::optional<CameraBlend> blend_;

public:
    // Seconds of a blend between two virtual cameras; 0 cuts.
    float defaultBlend() const { return defaultBlend_; }
    void set_defaultBlend(float seconds) { defaultBlend_ = seconds; }
    // The virtual camera shown (or blended to), or nullptr.
    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    // Whether a blend is under way.
    bool IsBlending() const { return blend_.has_value(); }
    // Eased progress of the blend under way (1 when none is).
    float blendProgress() const { return blend_ ? blend_->progress() : 1.0f; }
    // Chooses the camera to show and moves the blend on by `seconds`.
    void Step(float seconds);

    // Steps by the frame's time.
    void LateUpdate() override;
    // Lists "defaultBlend".
    void Serialize(FieldVisitor& visitor) override;

private:
    void Show(const CameraState& state);
};

}  // namespace platform
