#pragma once

#include "game/characters/visitors/AnimState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"

class VisitorUnit;

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX::Animation::Customer {

// Sets the visitor's animation state on the animator of its current skin model.
class VisitorAnimController : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // The visitor it animates.
    platform::Ref<VisitorUnit> visitUnit;
    // The animator of the visitor's current model.
    platform::Ref<platform::Animator> _anim;
    // The facility of the last animation change.
    platform::Ref<Building> building;

    // Remembers the visitor and takes the animator of its current model.
    void Settings(VisitorUnit& visitor);
    // Remembers `at` and sets "AnimState" to `state`.
    void SetAnim(AnimState state, Building* at);
};

}  // namespace TALMERIX::Animation::Customer
