#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The parameters of a consent-information update.
struct ConsentRequest {
    // The user is under the age of consent.
    bool tagForUnderAgeOfConsent = false;
    // Debug builds: answer as if the device were in the European Economic Area.
    bool debugGeographyEea = false;
    // Debug builds: devices treated as test devices.
    std::vector<std::string> testDeviceIds{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ConsentRequest, tagForUnderAgeOfConsent, debugGeographyEea, testDeviceIds)

}  // namespace platform
