#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One scheduled local notification.
struct LocalNotification {
    // The id the package returned when it was scheduled.
    int id = 0;
    std::string channelId{};
    std::string title{};
    std::string text{};
    // When it fires, in seconds since the Unix epoch.
    std::int64_t fireTime = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, channelId, title, text, fireTime)

}  // namespace platform
