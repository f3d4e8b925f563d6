#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/cameras/CameraState.h"

namespace platform {

// A camera position the rig may show: with a follow target it stands at the target's position plus
// `followOffset` (in world axes), with a look-at target it turns to face it, and otherwise it keeps its
// object's placement. The brain shows the live one of highest priority; among equals the one enabled last.
class VirtualCamera final : public Behaviour {
private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_ = {0.0f, 0.0f, -10.0f};
    float fieldOfView_ = 60.0f;
    // When the camera last became live, to break priority ties.
    long activation_ = 0;

public:
    // The live camera the brain should show, or nullptr when none is live.
    static VirtualCamera* Best();
    // Every live virtual camera, in the order they became live.
    static std::vector<VirtualCamera*> Live();

    // Higher shows first.
    int priority() const { return priority_; }
    void set_priority(int priority) { priority_ = priority; }
    // The transform followed, or nullptr.
    Transform* follow() const { return follow_.Get(); }
    void set_follow(Transform* target) { follow_ = Ref<Transform>(target); }
    // The transform looked at, or nullptr.
    Transform* lookAt() const { return lookAt_.Get(); }
    void set_lookAt(Transform* target) { lookAt_ = Ref<Transform>(target); }
    // The offset from the follow target.
    Vector3 followOffset() const { return followOffset_; }
    void set_followOffset(const Vector3& offset) { followOffset_ = offset; }
    // The lens' vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Whether the brain may show it: enabled on an active object.
    bool isLive() const { return isActiveAndEnabled(); }

    // Places the object where its targets put it and answers the state it asks for.
    CameraState UpdateState();

    // Becomes live, as the latest among its priority.
    void OnEnable() override;
    // Stops being live.
    void OnDisable() override;
    // Lists "priority", "follow", "lookAt", "followOffset" and "fieldOfView".
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
