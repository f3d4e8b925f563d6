#pragma once

#include "game/interface/LoadingState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/widgets/Image.h"

// The stage-change curtain: a progress bar and the animations that bring it in and take it away.
class LoadingScreen : public platform::Behaviour {
public:
    // The curtain's progress bar, drawn by its fill amount.
    platform::Ref<platform::Image> progressBar;
    // The curtain's animator, taken from its own object.
    platform::Ref<platform::Animator> anim;

    void Awake() override;
    // Plays "LoadingScreen_Birth" or "LoadingScreen_Death".
    void Set(LoadingState state);
    // Arrival animation event: the screen is covered.
    void BirthStartAnim();
    // End of the leaving animation: the curtain goes back to the pool.
    void EndDeathAnim();

    void Serialize(platform::FieldVisitor& visitor) override;
};
