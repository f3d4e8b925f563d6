#pragma once

#include <deque>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Component::Players {

// The avatar the player walks the park with. Screens, tutorials, attractions and advertisements freeze
// and free it through one process-wide queue of move requests, served in arrival order.
class Player : public Singleton<Player> {
public:
    // The joystick is being dragged.
    bool moving = false;
    // The avatar is on an attraction: move requests wait until it gets off.
    bool playerAllStop = false;
    // Pending move requests, oldest first; lives for the process.
    static inline std::deque<bool> moveQueue;
    // A request processor is running.
    static inline bool isProcessing = false;

    // Queues a request to let the joystick accept drags (`move`) or not; served in arrival order, each
    // once the avatar is off any attraction.
    void PlayerMove(bool move);
    // The avatar stands still.
    void StopMoveing();

private:
    static platform::Task<void> ServeMoveQueue(platform::Ref<Player> player);
};

}  // namespace TALMERIX::Component::Players
