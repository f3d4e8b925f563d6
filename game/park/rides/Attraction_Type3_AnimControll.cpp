/*
 * Fits one model's ride animation to the building's use time and reports its end to the ride. Init
 * must come first: without its two references nothing plays and the end event goes nowhere.
 */
#include "game/park/rides/Attraction_Type3_AnimControll.h"

#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/rides/Attraction_Type3.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/animation/AnimationClip.h"

namespace TALMERIX::Attraction {

void Attraction_Type3_AnimControll::Init(Attraction_Type3& ride) {
    attraction = &ride;
    animator = gameObject().GetComponent<platform::Animator>();
}

void Attraction_Type3_AnimControll::AttractionAnimPlay() {
    if (!animator || !attraction) {
        return;
    }
    animator->set_enabled(true);
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips.front().clip) {
        return;
    }
    // The speed must be set from the clip now on layer 0, before the state restarts from its
    // beginning.
    animator->set_speed(
        BuildingAnimController::FitSpeed(clips.front().clip->length(), attraction->AttractionUsingTimer()));
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
}

void Attraction_Type3_AnimControll::AttractionAnimEnd() {
    if (attraction) {
        attraction->Attraction_Exit();
    }
}

}  // namespace TALMERIX::Attraction
