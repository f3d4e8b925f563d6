/*
 * Fires the "Play" trigger on one of two animators, on enable or from an animation event; both
 * ways go through the private Play.
 */
#include "game/data/components/AnimationTrigger.h"

#include "game/data/vocabulary/SceneReference.h"
#include "platform/core/objects/FieldIO.h"

void AnimationTrigger::OnEnable() {
    if (starter) {
        Play(myAnimator, "myAnimator");
    }
}

void AnimationTrigger::AnimStart() {
    Play(ohterAnimator, "ohterAnimator");
}

void AnimationTrigger::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("ZzzObject", ZzzObject);
    visitor.Field("ohterAnimator", ohterAnimator);
    visitor.Field("myAnimator", myAnimator);
    visitor.Field("starter", starter);
}

// The field name goes to SceneReference::Get along with the reference; when that yields null,
// nothing is triggered.
void AnimationTrigger::Play(const platform::Ref<platform::Animator>& animator, const char* field) {
    if (platform::Animator* found = TALMERIX::SceneReference::Get(animator, *this, field)) {
        found->SetTrigger("Play");
    }
}
