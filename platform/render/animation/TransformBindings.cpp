/*
 * Finds the transform for each curve's path and writes the curve's value into it. Resolve saves
 * the pose when it first binds a path, before the curve changes it, and later curves on that path
 * reuse the binding, so Restore brings back the original pose.
 */
#include "platform/render/animation/TransformBindings.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/animation/AnimationClip.h"

namespace platform {

void TransformBindings::Apply(Transform& root, const AnimationClip& clip, float time) {
    for (const TransformCurve& curve : clip.curves()) {
        if (Transform* target = Resolve(root, curve.path())) {
            curve.Apply(*target, time);
        }
    }
}

void TransformBindings::Restore() {
    for (const Binding& binding : bindings_) {
        if (Transform* target = binding.target.Get()) {
            target->set_localPosition(binding.localPosition);
            target->set_localRotation(binding.localRotation);
            target->set_localScale(binding.localScale);
        }
    }
    bindings_.clear();
    missing_.clear();
}

Transform* TransformBindings::Resolve(Transform& root, const std::string& path) {
    for (const Binding& binding : bindings_) {
        // Bindings are matched by path alone, so the root must stay the same until Restore.
        if (binding.path == path) {
            return binding.target.Get();
        }
    }
    Transform* target = path.empty() ? &root : root.Find(path);
    if (target == nullptr) {
        // Only the message is limited to once; the search runs again on each call, so a child
        // added later is found.
        if (missing_.insert(path).second) {
            Log::Warning("Animation on " + root.gameObject().name() + ": no child at '" + path + "'");
        }
        return nullptr;
    }
    bindings_.push_back({path, Ref<Transform>(target), target->localPosition(), target->localRotation(),
                         target->localScale()});
    return target;
}

}  // namespace platform
