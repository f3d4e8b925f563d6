#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// What the mediation SDK tells about one ad it loaded or showed.
struct AdInfo {
    std::string adUnitId{};
    // The ad network that filled the request.
    std::string networkName{};
    // The network's own id for the placement.
    std::string networkPlacement{};
    // The placement given with the show call; empty before a show.
    std::string placement{};
    // The waterfall that filled the ad; empty when the SDK gives none.
    std::string waterfallName{};
    // Revenue of the impression, in `currency`.
    double revenue = 0.0;
    std::string currency{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdInfo, adUnitId, networkName, networkPlacement, placement, waterfallName,
                                   revenue, currency)

}  // namespace platform
