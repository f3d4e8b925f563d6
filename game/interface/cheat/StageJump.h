#pragma once

#include "game/data/vocabulary/Enums.h"

namespace TALMERIX::Cheats {

// The records a developer's stage jump sets: the selected stage finished at its top level, every pad
// paid, every area open, every facility at its top and every worker hired at the table maximum.
class StageJump {
public:
    // The stage a jump goes to: with `jump` the one after `selected` (the last wraps to the first),
    // otherwise `selected` itself.
    static Enums::Stage Target(Enums::Stage selected, bool jump);
    // Finishes the selected stage's records and saves them; a stage already at its top level, or one
    // without settings, is left as it is. Answers whether anything changed.
    static bool FinishSelectedStage();

private:
    static void FinishStars(Enums::Stage stage, int maxLevel);
    static void FinishTriggers(Enums::Stage stage, int maxLevel);
    static void FinishFacilities(Enums::Stage stage);
    static void FinishWorkers();
    static void EndTutorial();
};

}  // namespace TALMERIX::Cheats
