/*
 * Keeps a shared list of enabled virtual cameras, chooses which one to show and works out where
 * each stands. OnEnable and OnDisable maintain the list, Live filters it, and Best compares what
 * Live returns. UpdateState moves the camera's own object, so its result persists in the transform
 * between calls.
 */
#include "platform/render/cameras/VirtualCamera.h"

#include <algorithm>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Transform.h"

namespace platform {

namespace {

// The cameras that became live and have not stopped being so; handles, since an engine may be torn down
// without the hooks that would take them out.
std::vector<Ref<VirtualCamera>>& Registry() {
    // Built on first use, so it is ready whenever the first camera registers.
    static std::vector<Ref<VirtualCamera>> live;
    return live;
}

long nextActivation = 0;

}  // namespace

VirtualCamera* VirtualCamera::Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Live()) {
        // Priorities 10, 20 and 20 with activations 1, 2 and 3 give the third camera: the first 20
        // beats the 10, then the later activation wins the tie.
        if (best == nullptr || camera->priority_ > best->priority_ ||
            (camera->priority_ == best->priority_ && camera->activation_ > best->activation_)) {
            best = camera;
        }
    }
    return best;
}

std::vector<VirtualCamera*> VirtualCamera::Live() {
    auto& registry = Registry();
    // Drops handles whose camera is gone, so the loop below can dereference each one left.
    std::erase_if(registry, [](const Ref<VirtualCamera>& camera) { return !camera; });
    std::vector<VirtualCamera*> live;
    for (const Ref<VirtualCamera>& camera : registry) {
        if (camera->isLive()) {
            live.push_back(camera.Get());
        }
    }
    return live;
}

CameraState VirtualCamera::UpdateState() {
    Transform& own = transform();
    if (Transform* target = follow_.Get()) {
        own.set_position(target->position() + followOffset_);
    }
    // Aims after the follow move, since the direction depends on the new position.
    if (Transform* target = lookAt_.Get()) {
        own.LookAt(*target);
    }
    // Read back from the transform, so a camera without targets reports its object's own
    // placement.
    return {own.position(), own.rotation(), fieldOfView_};
}

void VirtualCamera::OnEnable() {
    // Each enabling takes a fresh, higher number, so re-enabling a camera puts it ahead of its
    // equals.
    activation_ = ++nextActivation;
    Registry().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<VirtualCamera>& camera) { return camera.Get() == this; });
}

void VirtualCamera::Serialize(FieldVisitor& visitor) {
    visitor.Field("priority", priority_);
    visitor.Field("follow", follow_);
    visitor.Field("lookAt", lookAt_);
    visitor.Field("followOffset", followOffset_);
    visitor.Field("fieldOfView", fieldOfView_);
}

}  // namespace platform
