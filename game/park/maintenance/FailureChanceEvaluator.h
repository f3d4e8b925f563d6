#pragma once

namespace TALMERIX::Maintenance {

// The breakdown roll of a ride that reached its cycle.
class FailureChanceEvaluator {
public:
    // Draws 0 to 100 (both inclusive); true when the player's luck plus the draw reaches
    // `failureProbability`.
    static bool IsFailureAvoided(int failureProbability);
    // The roll with its draw `draw` and luck `lucky` given.
    static bool IsFailureAvoided(int failureProbability, int draw, float lucky);
};

}  // namespace TALMERIX::Maintenance
