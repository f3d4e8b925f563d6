#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

class VisitorUnit;

namespace TALMERIX::Component::Stackable {
class Trashes;
}

// Puts a visitor's held item on its head, and drops it at the visitor's feet when the visitor leaves.
class UsableObjController : public platform::Behaviour {
public:
    using Trashes = TALMERIX::Component::Stackable::Trashes;

    // The visitor of the same object.
    platform::Ref<VisitorUnit> obj;

    void Awake() override;

    // Puts `equipment` on the head (`active`) or drops it a moment later; a goods box is never dropped.
    void SetTubeActive(bool active, Trashes* equipment);

private:
    platform::Task<void> PutOn(platform::Ref<Trashes> item);
    platform::Task<void> Drop(platform::Ref<Trashes> item, float delay);
};
