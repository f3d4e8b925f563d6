#pragma once

#include "game/characters/workers/MoveWorker.h"

namespace TALMERIX {
class TrashBox;
}

namespace TALMERIX::Component::Worker {

// A cleaner: picks up the cups and towels lying in its work area, as many as its power allows, and carries
// them to the nearest active trash box that takes them.
class CleanWorker : public MoveWorker {
public:
    // The item walked to.
    platform::Ref<Trashes> _trashes;
    platform::Ref<platform::Transform> _pickObj;
    // The box chosen for emptying.
    platform::Ref<TrashBox> trashBox;
    // Height step of the carried stack.
    float trashGap = 0.15f;

    void Awake() override;
    // Takes the first cup or towel the area query lists.
    void Finding() override;
    platform::Routine WaitForNavMeshArrival() override;
    // Carries the load to a trash box; with none that takes it, stands and searches again.
    void GoToReturnPoint() override;
    // Takes the item walked to onto the stack and tells the place that left it.
    void PickUpObject();
    // The nearest active box that takes every kind carried; none when there is none.
    TrashBox* FindTrashBox() const;
    // The clear position of the box chosen now, or the cleaner's own position without one.
    platform::Vector3 trashClearPoint() const;

private:
    // Whether another item fits while power allows.
    bool HasRoom() const;
    // Whether the item walked to is still there for this cleaner.
    bool TargetHolds() const;
    void ArriveAtItem();
    void ArriveAtBox();
};

}  // namespace TALMERIX::Component::Worker
