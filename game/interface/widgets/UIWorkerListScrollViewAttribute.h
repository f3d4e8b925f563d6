#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

// Marks the worker list's scroll view and names the parent of its entries.
class UIWorkerListScrollViewAttribute : public platform::Behaviour {
public:
    // Where the entries go.
    platform::Ref<platform::Transform> contetnsTrf;

    void Serialize(platform::FieldVisitor& visitor) override;
};
