#pragma once

#include <string>
#include <utility>

namespace Orrivane::Core::AnalyticsV2 {

// What one paid ad impression earned, as the mediation SDK reports it.
struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    // US dollars.
    double Revenue = 0.0;

    RevenuePaidInfo() = default;
    RevenuePaidInfo(std::string networkName, std::string adUnitId, std::string placement,
                    std::string networkPlacement, double revenue)
        : NetworkName(std::move(networkName)),
          AdUnitId(std::move(adUnitId)),
          Placement(std::move(placement)),
          NetworkPlacement(std::move(networkPlacement)),
          Revenue(revenue) {}
};

}  // namespace Orrivane::Core::AnalyticsV2
