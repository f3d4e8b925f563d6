/*
 * Drives the real camera from the virtual ones: a step picks the best live one, updates it and
 * shows its state, directly or through a blend. Show records what it applied in shown_, and the
 * next blend starts from that record, so a change in mid-blend carries on from the current view.
 */
#include "platform/render/cameras/CameraBrain.h"

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/VirtualCamera.h"

namespace platform {

void CameraBrain::Step(float seconds) {
    VirtualCamera* best = VirtualCamera::Best();
    // With nothing live the camera holds its last view, and a blend under way doesn't advance.
    if (best == nullptr) {
        return;
    }
    // Every live camera keeps its object where its targets put it, shown or not: moves start from there.
    for (VirtualCamera* camera : VirtualCamera::Live()) {
        if (camera != best) {
            camera->UpdateState();
        }
    }
    if (best != active_.Get()) {
        active_ = Ref<VirtualCamera>(best);
        blend_.reset();
        // Before the first Show there is no state to blend from, so the first camera cuts in.
        if (shown_ && defaultBlend_ > 0.0f) {
            blend_.emplace(*shown_, defaultBlend_);
        }
    }
    // Read again on each step, so a blend heads for where the target is now.
    const CameraState target = best->UpdateState();
    if (!blend_) {
        Show(target);
        return;
    }
    blend_->Step(seconds);
    // Shown before the finished check, so the last step still applies the end state.
    Show(blend_->Evaluate(target));
    if (blend_->finished()) {
        blend_.reset();
    }
}

void CameraBrain::LateUpdate() {
    Step(Time::deltaTime());
}

void CameraBrain::Serialize(FieldVisitor& visitor) {
    visitor.Field("defaultBlend", defaultBlend_);
}

void CameraBrain::Show(const CameraState& state) {
    shown_ = state;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->set_fieldOfView(state.fieldOfView);
    }
}

}  // namespace platform
