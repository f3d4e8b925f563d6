#include "game/characters/workers/WorkerStaff.h"

#include "platform/core/objects/GameObject.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::Worker {

void WorkerStaff::SetAnim(AnimState state) {
    if (auto* animator = gameObject().GetComponentInChildren<platform::Animator>(true)) {
        animator->SetFloat("AnimState", static_cast<float>(state));
    }
}

}  // namespace TALMERIX::Component::Worker
