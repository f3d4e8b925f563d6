#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/tasks/Task.h"

// A drop-off point where the avatar gets rid of the goods boxes it carries and does not want to deliver.
class StorageRetrun : public platform::Behaviour {
public:
    // The avatar's layer name.
    std::string player = "Player";
    // The drop-off run must stop before its next box.
    bool isStop = false;
    // Stops the running drop-off and forgets itself; none while nothing runs.
    std::function<void()> _cancellation;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool OnAvatarLayer(const platform::Collider& other) const;
    // One run with its own stop flag, so a run ending after the avatar left never stops the next one.
    platform::Task<void> DropOff(std::shared_ptr<bool> stop);
};
