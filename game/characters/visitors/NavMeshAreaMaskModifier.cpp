/*
 * Edits the agent's area mask one bit at a time, leaving the other areas as they were; Rides is 7,
 * so its bit is 1 << 7 = 128.
 */
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"

#include "platform/core/objects/GameObject.h"

void NavMeshAreaMaskModifier::Awake() {
    _navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
}

void NavMeshAreaMaskModifier::AddAreaToMask(Areas area) {
    if (_navMeshAgent) {
        _navMeshAgent->set_areaMask(_navMeshAgent->areaMask() | GetAreaMask(area));
    }
}

void NavMeshAreaMaskModifier::RemoveAreaFromMask(Areas area) {
    if (_navMeshAgent) {
        _navMeshAgent->set_areaMask(_navMeshAgent->areaMask() & ~GetAreaMask(area));
    }
}
