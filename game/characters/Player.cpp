#include "game/characters/Player.h"

#include "game/characters/UIJoystick.h"
#include "platform/core/tasks/Tasks.h"

namespace TALMERIX::Component::Players {

void Player::PlayerMove(bool move) {
    moveQueue.push_back(move);
    if (isProcessing) {
        return;
    }
    isProcessing = true;
    ServeMoveQueue(platform::Ref<Player>(this)).Forget();
}

void Player::StopMoveing() {
    moving = false;
}

platform::Task<void> Player::ServeMoveQueue(platform::Ref<Player> player) {
    // The processor's own avatar decides the waits; once it has ended with its scene nothing holds the
    // requests back.
    const auto onAttraction = [&player] { return player && player->playerAllStop; };
    while (!moveQueue.empty()) {
        const bool request = moveQueue.front();
        moveQueue.pop_front();
        if (onAttraction()) {
            co_await platform::Tasks::WaitWhile(onAttraction);
        }
        UIJoystick::Instance().MoveStick(request);
    }
    isProcessing = false;
}

}  // namespace TALMERIX::Component::Players
