#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One ad impression's revenue for the attribution service.
struct AttributionAdRevenue {
    // The SDK that earned it ("applovin_max_sdk", "admob_sdk").
    std::string source{};
    double revenue = 0.0;
    std::string currency{};
    std::string network{};
    std::string adUnit{};
    std::string placement{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AttributionAdRevenue, source, revenue, currency, network, adUnit,
                                   placement)

}  // namespace platform
