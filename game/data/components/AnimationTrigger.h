#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

// Relays an effect's animation: its own animator starts when the object is enabled (if it is a starter),
// and an event of that animation starts the other animator.
class AnimationTrigger : public platform::Behaviour {
public:
    // An object the effect's scene carries beside it; nothing here uses it.
    platform::Ref<platform::GameObject> ZzzObject;
    // The animator that the animation event starts.
    platform::Ref<platform::Animator> ohterAnimator;
    // The effect's own animator.
    platform::Ref<platform::Animator> myAnimator;
    // Whether enabling the object starts the own animator.
    bool starter = false;

    // Fires "Play" on the own animator when this is a starter.
    void OnEnable() override;
    // Animation event: fires "Play" on the other animator.
    void AnimStart();
    // Animation event at the animation's end; nothing is left to do then.
    void End() {}

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void Play(const platform::Ref<platform::Animator>& animator, const char* field);
};
