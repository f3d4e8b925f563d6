#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Attraction {

// A scare panel on an event point of a walk-through ride: it springs out at a passing rider and folds back.
class GhostZonePannel : public platform::Behaviour {
public:
    // The panel's animator with the states "Play" and "BackPlay".
    platform::Ref<platform::Animator> pannel;

    void Play();
    void BackPlay();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Attraction
