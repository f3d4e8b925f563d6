#pragma once

#include <string>

#include "game/characters/workers/WorkerAnimState.h"
#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::Worker {

class WorkerAttribute;

// The body of a facility's staff member (and of the dancing mascot): a model from the pool with its
// animator, dressed at its hire.
class WorkerStaff : public platform::Behaviour {
public:
    // The animator of the model worn now.
    platform::Ref<platform::Animator> anim;
    // Staff after Init.
    Enums::WorkType WorkType = Enums::WorkType::None;
    platform::Ref<platform::NavMeshAgent> navMeshAgent;
    platform::Ref<WorkerAttribute> attribute;
    // The last pose given.
    AnimState currentAnimState = AnimState::isIdle;
    bool _isCarriage = false;
    // Pool key of the mascot's model, followed by the stage's number.
    std::string mascotKey = "Mascot_Worker_st";

    // The creation step: the attribute and the navigation agent.
    void Awake() override;
    // Dresses a facility staff member in the cleaners' model of the selected stage.
    void Init();
    // Dresses the mascot in its model of the selected stage.
    void InitMascotModeling();
    // Remembers the pose; a dressed member shows it, with the carrying pose while it carries.
    void SetAnim(AnimState _state);
    // Gives a pooled model back (the built-in one is hidden) and forgets the animator.
    void InitailizeAnim();
    // Hides the work attachments found anywhere under the member.
    void GetClothes();

private:
    // Puts the model named `model` on in place of the one worn now.
    void ChangeModel(const std::string& model);
    // The cleaners' model of the selected stage; empty (logged) when the table names none.
    static std::string StaffModel();
};

}  // namespace TALMERIX::Component::Worker
