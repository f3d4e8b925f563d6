#pragma once

#include "game/characters/visitors/Areas.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshAgent.h"

// Opens and closes navigation areas for the agent of its object (a seated visitor's own spot, for one).
class NavMeshAreaMaskModifier : public platform::Behaviour {
public:
    // The agent of the same object.
    platform::Ref<platform::NavMeshAgent> _navMeshAgent;

    void Awake() override;

    // The mask bit of `area`.
    static int GetAreaMask(Areas area) { return 1 << static_cast<int>(area); }
    // Lets the agent walk on `area`; nothing without an agent.
    void AddAreaToMask(Areas area);
    // Keeps the agent off `area`; nothing without an agent.
    void RemoveAreaFromMask(Areas area);
};
