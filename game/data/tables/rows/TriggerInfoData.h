#pragma once

#include <string>
#include <vector>

namespace TALMERIX::DB {

// One pay pad of a stage chain.
struct TriggerInfoData {
    // The pad key.
    std::string triggerKeys;
    // The price.
    int cost = 0;
    // The star points it gives.
    int exp = 0;
    // Whether arming it flies the camera.
    bool isCamMove = false;
    // Whether arming it only points an arrow.
    bool isOnlyArrow = false;
    // The keys that must be paid before it is armed.
    std::vector<std::string> needkey;
};

}  // namespace TALMERIX::DB
