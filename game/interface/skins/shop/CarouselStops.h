#pragma once

#include <vector>

namespace TALMERIX::UI {

// The scrollbar values at which a carousel of cards stops, one per card, evenly spread over 0 to 1.
class CarouselStops {
public:
    // One stop per card; with no card or one card a single stop at 0.
    static std::vector<float> Stops(int cards);
    // The gap between two stops; 1 with fewer than two cards, so half a gap stays a usable window.
    static float Distance(int cards);
    // The index of the stop nearest to `position` (the first of equally near ones); -1 without stops.
    static int Nearest(const std::vector<float>& stops, float position);
    // The index of the first stop within half of `distance` of `position`; -1 when none is.
    static int Centred(const std::vector<float>& stops, float distance, float position);
};

}  // namespace TALMERIX::UI
