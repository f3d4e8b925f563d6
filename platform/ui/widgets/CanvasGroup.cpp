/*
 * Folds the canvas groups above an object into one alpha and two flags, and answers hit tests for
 * a single group. Combined walks from the object up through its parents and reads the groups
 * afresh on each call.
 */
#include "platform/ui/widgets/CanvasGroup.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"

namespace platform {

// Two nested groups of alpha 0.5 give 0.25, and one cleared flag clears the combined flag.
CanvasGroup::State CanvasGroup::Combined(const GameObject& object) {
    State state;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            // The ignoring group has already been counted here; only what comes after it is left
            // out.
            if (group->ignoreParentGroups_) {
                return state;
            }
        }
    }
    return state;
}

void CanvasGroup::set_alpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

// Speaks for this group alone; the caller walks the parents and honours ignoreParentGroups.
bool CanvasGroup::IsRaycastLocationValid(Vector2 /*screenPoint*/) const {
    return blocksRaycasts_;
}

void CanvasGroup::Serialize(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha_);
    visitor.Field("interactable", interactable_);
    visitor.Field("blocksRaycasts", blocksRaycasts_);
    visitor.Field("ignoreParentGroups", ignoreParentGroups_);
    // The visitor can write the field directly, past set_alpha, so the range is restored here.
    alpha_ = Mathf::Clamp01(alpha_);
}

}  // namespace platform
