#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Why an ad did not load or show: the SDK's error code, its name and message.
struct AdError {
    int code = 0;
    std::string name{};
    std::string message{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdError, code, name, message)

}  // namespace platform
