#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

class OnTriggerStartBox;
class OnTriggerEndBox;

// Group boarding of a line ride: each car fills its row of seats, one visitor after another, while it
// stands in the boarding volume, and its riders get off 2.5 s apart.
class Attraction_Type2_MultiVisitor : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // Longest wait for a boarding visitor to sit down.
    static constexpr float kSitWaitSeconds = 10.0f;
    // Seconds between two riders of a car getting off.
    static constexpr float kExitSpacing = 2.5f;

    platform::Ref<Building> building;
    platform::CancellationTokenSource cts;
    platform::Ref<OnTriggerStartBox> startTrigger;
    platform::Ref<OnTriggerEndBox> endTrigger;
    // Seats of a car.
    int maxPeople = 1;
    // Seats of the car in the volume given out so far.
    int currentPeople = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void ResetCounter() { currentPeople = 0; }
    // The riders of the car in the alighting volume after the first get off, one every 2.5 s.
    platform::Routine ExitVisitor();
    // Boards the waiting visitor onto the next seat of the car in the boarding volume.
    void EnterVisitor();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Task<void> Boarding(platform::CancellationToken token);
};

}  // namespace TALMERIX
