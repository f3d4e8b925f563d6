/*
 * Turns a card count into evenly spaced scroll positions and finds the stop a position belongs to.
 * Nearest settles on a stop however far away it is, while Centred accepts one only within half a
 * gap and so can answer that none fits.
 */
#include "game/interface/skins/shop/CarouselStops.h"

#include <cmath>

namespace TALMERIX::UI {

float CarouselStops::Distance(int cards) {
    return cards > 1 ? 1.0f / static_cast<float>(cards - 1) : 1.0f;
}

std::vector<float> CarouselStops::Stops(int cards) {
    if (cards <= 1) {
        return {0.0f};
    }
    const float distance = Distance(cards);
    std::vector<float> stops;
    stops.reserve(static_cast<std::size_t>(cards));
    for (int i = 0; i < cards; ++i) {
        // Multiplied out rather than summed, so rounding does not build up: five cards give 0,
        // 0.25, 0.5, 0.75 and 1.
        stops.push_back(static_cast<float>(i) * distance);
    }
    return stops;
}

int CarouselStops::Nearest(const std::vector<float>& stops, float position) {
    int nearest = -1;
    float best = 0.0f;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const float gap = std::fabs(stops[i] - position);
        if (nearest < 0 || gap < best) {
            nearest = static_cast<int>(i);
            best = gap;
        }
    }
    return nearest;
}

int CarouselStops::Centred(const std::vector<float>& stops, float distance, float position) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The strict comparison leaves a position exactly midway unmatched: stops 0 and 0.5 with
        // distance 0.5 give -1 at 0.25.
        if (std::fabs(stops[i] - position) < distance / 2.0f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace TALMERIX::UI
