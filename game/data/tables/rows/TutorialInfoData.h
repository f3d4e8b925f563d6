#pragma once

#include <string>

#include "game/data/language/Language.h"

namespace TALMERIX::DB {

// One step of the first-stage tutorial.
struct TutorialInfoData {
    // The guide text in each language.
    LocalizedText tutorialGuideText;
    // The facility whose service point the step shows; empty for none.
    std::string serviceTrigger;
    // How many events the step waits for; -1 waits for none.
    int request = 0;
    // The pad key the step is about; empty for none.
    std::string targetTrigger;
    // Whether the step flies the camera.
    bool isCamMove = false;
    // Whether the step only points an arrow.
    bool isOnlyArrow = false;
    // Camera wait of the step; the director keeps its own times, so this stays 0.
    float camWaitTime = 0;
    // Camera move time of the step; stays 0 for the same reason.
    float camMoveTime = 0;
};

}  // namespace TALMERIX::DB
