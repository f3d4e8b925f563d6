/*
 * Fills the car standing in the boarding volume from a cancellable loop that polls the start
 * trigger for a completed first visitor, a car and a waiting visitor. currentPeople is both the
 * number of seats given out and the index of the next one, so the loop stays idle once it reaches
 * maxPeople, until ResetCounter. Getting off is a separate routine that works on the car at the
 * end trigger.
 */
#include "game/park/rides/Attraction_Type2_MultiVisitor.h"

#include "game/data/helpers/ExtensionMethods.h"
#include "game/park/facilities/Building.h"
#include "game/park/rides/OnTriggerEndBox.h"
#include "game/park/rides/OnTriggerStartBox.h"
#include "game/park/rides/SeatList.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX {

void Attraction_Type2_MultiVisitor::Awake() {
    if (startTrigger) {
        startTrigger->multiVisitor = this;
    }
    if (endTrigger) {
        endTrigger->multiVisitor = this;
    }
    building = gameObject().GetComponent<Building>();
}

void Attraction_Type2_MultiVisitor::Start() {
    cts = platform::CancellationTokenSource();
    StartTask([this, token = cts.Token()] { return Boarding(token); }).Forget();
}

void Attraction_Type2_MultiVisitor::OnDisable() {
    cts.Cancel();
}

platform::Task<void> Attraction_Type2_MultiVisitor::Boarding(platform::CancellationToken token) {
    while (!ExtensionMethods::isCancel && !token.IsCancellationRequested()) {
        const bool ready = building && !building->isUpgrade && startTrigger &&
                           startTrigger->isFirstVisitorComplete && startTrigger->currentSeatPoint &&
                           currentPeople < maxPeople && startTrigger->_visitor;
        if (!ready) {
            co_await platform::Tasks::Yield(token);
            continue;
        }
        EnterVisitor();
        currentPeople += 1;
        const float until = platform::Time::time() + kSitWaitSeconds;
        // Two waits separate one boarding from the next: the trigger's visitor has to go, then
        // another has to appear. If 10 s pass with the visitor still there, the second wait is
        // already met and the loop tries again.
        co_await platform::Tasks::WaitUntil(
            [this, until] {
                return !startTrigger || !startTrigger->_visitor || platform::Time::time() >= until;
            },
            token);
        co_await platform::Tasks::WaitUntil(
            [this] { return !startTrigger || static_cast<bool>(startTrigger->_visitor); }, token);
    }
}

// Has to run before currentPeople is raised: with 0 seats given out the visitor gets seats[0],
// with 2 it gets seats[2].
void Attraction_Type2_MultiVisitor::EnterVisitor() {
    platform::Transform* car = startTrigger ? startTrigger->currentSeatPoint.Get() : nullptr;
    auto* row = car ? car->gameObject().GetComponent<SeatList>() : nullptr;
    const auto seat = static_cast<std::size_t>(currentPeople);
    if (row && seat < row->seats.size() && row->seats[seat]) {
        startTrigger->EnterVisitor(row->seats[seat]->transform());
    }
}

platform::Routine Attraction_Type2_MultiVisitor::ExitVisitor() {
    platform::Transform* car = endTrigger ? endTrigger->currentSeatPoint.Get() : nullptr;
    const platform::Ref<SeatList> row = car ? car->gameObject().GetComponent<SeatList>() : nullptr;
    if (!row) {
        co_return;
    }
    // Seat 0 is not handled here. With maxPeople 3, seat 1 follows after 2.5 s and seat 2 after 5
    // s. The row is taken before the waits, so the riders come from one car even if the trigger's
    // seat point changes, and it is checked again after each wait.
    for (int i = 1; i < maxPeople; ++i) {
        co_await platform::WaitSeconds{kExitSpacing};
        if (!row || !endTrigger || static_cast<std::size_t>(i) >= row->seats.size() ||
            !row->seats[static_cast<std::size_t>(i)]) {
            continue;
        }
        endTrigger->Exit(row->seats[static_cast<std::size_t>(i)]->transform());
    }
}

void Attraction_Type2_MultiVisitor::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("startTrigger", startTrigger);
    visitor.Field("endTrigger", endTrigger);
    visitor.Field("maxPeople", maxPeople);
}

}  // namespace TALMERIX
