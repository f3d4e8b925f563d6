#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace platform {

class AnimationClip;

// The transforms an animated object's clips move, found by path below the object, with the pose each had
// before a clip first moved it (Rebind puts them back). A path that leads nowhere is logged once.
class TransformBindings {
private:
    struct Binding {
        std::string path;
        Ref<Transform> target;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
    };
    std::vector<Binding> bindings_;
    std::set<std::string> missing_;

public:
    // Poses the transforms below `root` as `clip` shows them at `time`.
    void Apply(Transform& root, const AnimationClip& clip, float time);
    // Puts every moved transform back in the pose it had before, and forgets them.
    void Restore();

private:
    Transform* Resolve(Transform& root, const std::string& path);
};

}  // namespace platform
