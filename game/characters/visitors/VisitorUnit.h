#pragma once

#include <deque>
#include <functional>

#include "game/characters/visitors/Emotion.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// A park visitor as the facilities see it: where it queues, what it visits, its continuation queue and the
// emotion its bubble shows.
class VisitorUnit : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // Completed visits counted by `NextOrder`.
    int currentRideAttraction = 0;
    // The facility visited last; `TicketOffice` means none yet.
    FacilityKeys prevVisit = FacilityKeys::TicketOffice;
    // Services received so far; 0 until the ticket office served the visitor.
    int visitLevel = 0;
    // The facility being visited.
    FacilityKeys visit = FacilityKeys::TicketOffice;
    // The queue line the facility gave the visitor, and its place in it (0 at the counter).
    int currentWaitingListNum = 0;
    int currentWaitingListCount = 0;
    // The facility being visited.
    platform::Ref<Building> building;
    // Continuations run one per arrival, first in first out.
    std::deque<std::function<void()>> actionQueue;
    // The visitor's navigation agent.
    platform::Ref<platform::NavMeshAgent> navMeshAgent;
    // What the bubble shows.
    Emotion currentEmotion = Emotion::Null;
    // The visitor is counted in the park's count of visitors inside facilities.
    bool isCounted = false;
    // The visitor was sent out of the park.
    bool isLeaving = false;

    void Awake() override;

    // Queues `action` for the next arrival and walks to `visitPos`.
    void AddToQueue(std::function<void()> action, platform::Vector3 visitPos);
    // Walks to `pos`; nothing when the agent is not active and enabled.
    void MoveToVisitPlace(platform::Vector3 pos);
    // Reached a slot behind the front of its line: faces the slot ahead.
    void WatingLineArrival();
    // Reached the counter: the facility starts serving it.
    void VisitComplete();
    // Stops where it stands: no watcher, no continuations, no path.
    void StopMove();
    // Chooses the next built facility that accepts it, the ticket office first.
    void SetVisit();
    // A visit is over: one more completed visit, then choose again.
    void NextOrder();
    // Leaves the park now.
    void LeaveOrder();

private:
    // Asks facility `key` to take the visitor; false when it refuses.
    bool CheckFacility(FacilityKeys key);
    // Runs the first continuation once the agent has arrived.
    platform::Routine WaitForNavArrival();

    platform::RoutineHandle arrival_;
};
