#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/maths/LookRotationCache.h"

// Turns the visitor toward its agent's steering target itself, in place of the agent's own turning.
class VisitorRotate : public platform::Behaviour {
public:
    // The agent of the same object.
    platform::Ref<platform::NavMeshAgent> navMeshAgent;

    void Awake() override;
    // One frame's turn toward the steering target, by agent speed times frame time.
    void UpdateRotate();

private:
    // The rotation of the last steering direction, worked out again only when the direction changes.
    platform::LookRotationCache look_;
};
