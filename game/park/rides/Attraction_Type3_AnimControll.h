#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Attraction {

class Attraction_Type3;

// The ride animation of one model of a seated batch ride; its clip's end event ends the ride.
class Attraction_Type3_AnimControll : public platform::Behaviour {
public:
    platform::Ref<Attraction_Type3> attraction;
    // The animator on the same object.
    platform::Ref<platform::Animator> animator;

    void Init(Attraction_Type3& ride);
    // Plays the ride animation so that it lasts the building's use time.
    void AttractionAnimPlay();
    // The clip's end event.
    void AttractionAnimEnd();
};

}  // namespace TALMERIX::Attraction
