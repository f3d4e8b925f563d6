#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A notification channel: notifications are posted on one.
struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    // The platform's importance (3 is the default).
    int importance = 3;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)

}  // namespace platform
