#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::DB {

// The data boot of the loading scene: storage permissions, the game-analytics service, the first funnel
// step, the save-state hub, the read-ahead of the selected stage's scene and the game language, in that
// order, when the engine creates it.
class DBLoader : public platform::Behaviour {
public:
    // Runs the whole boot within the loading scene's creation step.
    void Awake() override;

private:
    static void AskPermission(const char* permission);
};

}  // namespace TALMERIX::DB
