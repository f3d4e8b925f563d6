#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"

namespace TALMERIX::Component::Worker {
class MoveWorker;
}

namespace TALMERIX {

// A trash box: the avatar walking in throws in what it carries of the kinds the box takes, and workers
// empty their stacks into it at its unload point.
class TrashBox : public platform::Behaviour {
public:
    using MoveWorker = TALMERIX::Component::Worker::MoveWorker;

    // Offset from the box's position to its unload point.
    platform::Vector3 _clearPosition;
    // Kinds the box takes from the avatar.
    std::vector<TrashType> trashtype;
    // The avatar's physics layer.
    std::string playerLayer = "Player";
    // The shadow's scale when the box was created.
    platform::Vector3 prevScale;
    // The running shadow tween.
    platform::Tween scaleTween;
    // The box's ground shadow; may be empty.
    platform::Ref<platform::Transform> shadow;
    // Stops the avatar's emptying run that is going.
    std::function<void()> _cancellation;
    // The avatar's emptying run is to stop.
    bool isStop = false;

    // Registers with the manager and records the shadow's scale.
    void Awake() override;
    // Whether the box takes items of `kind`.
    bool Accepts(TrashType kind) const;
    // The point where workers unload.
    platform::Vector3 GetClearPosition() const;
    // Empties a worker's stack into the box, one item every 75 ms; `trf` holds the carried items.
    void ClearAllTowel(platform::Transform& trf, MoveWorker& worker);
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // One emptying run of the avatar; its own stop flag, so that a run finishing after the avatar left is
    // never taken for the next one.
    struct Run {
        bool stop = false;
        bool done = false;
    };
    std::shared_ptr<Run> running_;

    bool IsAvatar(const platform::Collider& other) const;
    void ShadowBetween(platform::Vector3 from, platform::Vector3 to);
    void StartEmptying(TrashType kind);
    void Arm(const std::shared_ptr<Run>& run);
    platform::Task<void> ClearTowel(TrashType kind, std::shared_ptr<Run> run);
    platform::Task<void> EmptyWorker(platform::Ref<platform::Transform> trf,
                                     platform::Ref<MoveWorker> worker);
    platform::Task<void> Throw(platform::Transform& item);
};

}  // namespace TALMERIX
