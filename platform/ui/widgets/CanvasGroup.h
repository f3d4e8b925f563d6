#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/events/ICanvasRaycastFilter.h"

namespace platform {

class GameObject;

// Alpha, interactivity and hit blocking for a whole subtree; nested groups combine (alphas multiply, the
// flags must all be set) up to a group that ignores its parents.
class CanvasGroup final : public Behaviour, public ICanvasRaycastFilter {
public:
    // What the enabled groups on an object and above it add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined state over `object` (an object under no group answers the defaults).
    static State Combined(const GameObject& object);

    // Multiplies the alpha of every graphic below, 0 to 1.
    float alpha() const { return alpha_; }
    void set_alpha(float alpha);
    // Controls below take input only while set.
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    // Graphics below catch pointer hits only while set; when clear, hits pass to what lies behind.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Stops the combination at this group.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    void Serialize(FieldVisitor& visitor) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
