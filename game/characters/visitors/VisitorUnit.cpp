#include "game/characters/visitors/VisitorUnit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Random.h"

namespace {
// Closer than this to its destination, a visitor has arrived.
constexpr float kArrivalDistance = 0.2f;
}  // namespace

void VisitorUnit::Awake() {
    navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
}

void VisitorUnit::AddToQueue(std::function<void()> action, platform::Vector3 visitPos) {
    actionQueue.push_back(std::move(action));
    MoveToVisitPlace(visitPos);
}

void VisitorUnit::MoveToVisitPlace(platform::Vector3 pos) {
    if (!navMeshAgent || !navMeshAgent->isActiveAndEnabled()) {
        return;
    }
    navMeshAgent->set_isStopped(false);
    navMeshAgent->SetDestination(pos);
    StopCoroutine(arrival_);
    arrival_ = StartCoroutine(WaitForNavArrival());
}

platform::Routine VisitorUnit::WaitForNavArrival() {
    while (!navMeshAgent || !navMeshAgent->isActiveAndEnabled() || navMeshAgent->pathPending() ||
           navMeshAgent->remainingDistance() >= kArrivalDistance) {
        co_await platform::NextFrame{};
    }
    if (actionQueue.empty()) {
        co_return;
    }
    std::function<void()> next = std::move(actionQueue.front());
    actionQueue.pop_front();
    next();
}

void VisitorUnit::WatingLineArrival() {
    if (building) {
        transform().LookAt(building->VisitorInLineForLookAt(*this));
    }
}

void VisitorUnit::VisitComplete() {
    if (building) {
        building->Service(*this);
    }
}

void VisitorUnit::StopMove() {
    StopCoroutine(arrival_);
    actionQueue.clear();
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->ResetPath();
        navMeshAgent->set_isStopped(true);
    }
    if (navMeshAgent) {
        navMeshAgent->set_enabled(false);
    }
}

void VisitorUnit::SetVisit() {
    if (visitLevel <= 0) {
        CheckFacility(FacilityKeys::TicketOffice);
        return;
    }
    std::vector<FacilityKeys> candidates = FacilityManager::Instance().sortedUnlockKeys;
    std::erase(candidates, FacilityKeys::TicketOffice);
    while (!candidates.empty()) {
        const int pick = platform::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        if (CheckFacility(candidates[static_cast<std::size_t>(pick)])) {
            return;
        }
        candidates.erase(candidates.begin() + pick);
    }
    if (prevVisit != FacilityKeys::TicketOffice) {
        LeaveOrder();
    }
}

bool VisitorUnit::CheckFacility(FacilityKeys key) {
    visit = key;
    if (prevVisit != FacilityKeys::TicketOffice && key == prevVisit) {
        return false;
    }
    Building* found = FacilityManager::Instance().GetBuilding(key);
    building = found;
    if (!found || static_cast<int>(found->visitorList.size()) >= found->_maxWaitingVisitor ||
        !found->isAccommodate()) {
        return false;
    }
    found->VisitorAccommodate(*this);
    return true;
}

void VisitorUnit::NextOrder() {
    currentRideAttraction += 1;
    prevVisit = visit;
    SetVisit();
}

void VisitorUnit::LeaveOrder() {
    isLeaving = true;
    building = nullptr;
    StopMove();
}
