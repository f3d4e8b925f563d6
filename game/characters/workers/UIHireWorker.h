#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component::Worker {

// A scene object with a trigger volume that opens the hire bubble while the avatar stands in it.
class UIHireWorker : public platform::Behaviour {
public:
    // The layer of the colliders that open the bubble.
    std::string colLayer = "Player";
    // The open bubble.
    platform::Ref<platform::GameObject> ui;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    // Opens a fresh bubble from the first script (an open one closes first).
    void PopUpUI();
    // Gives the open bubble back to the pool.
    void CloseUI();
    // Forgets `bubble` when it is the open one (it went back to the pool by itself).
    void Forget(const platform::GameObject& bubble);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The pool's hand-out of the open bubble: only that one is given back.
    unsigned issue_ = 0;

    bool Counts(const platform::Collider& other) const;
};

}  // namespace TALMERIX::Component::Worker
