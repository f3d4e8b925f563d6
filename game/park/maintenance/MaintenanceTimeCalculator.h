#pragma once

namespace TALMERIX::Maintenance {

// The repair time of a pad and the share of the gauge the avatar and a repair worker fill per second.
class MaintenanceTimeCalculator {
public:
    // Seconds of repair for a facility whose lines hold `maxVisitorCount`.
    static float Calculate(int maxVisitorCount);
    // The avatar's gauge rate for `repairTime`, raised by its repair-speed upgrade; 0 for no time.
    static float IncrementByPlayer(float repairTime);
    // The gauge rate with the repair-speed percent `speedPercent` given.
    static float IncrementByPlayer(float repairTime, float speedPercent);
    // A repair worker's gauge rate for `repairTime` at `power`; 0 for no time.
    static float IncrementByWorker(float repairTime, float power);
};

}  // namespace TALMERIX::Maintenance
