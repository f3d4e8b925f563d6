#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/runtime/time/DateTime.h"

// The texts and times of the game's local notifications: once per run, when the first scene's objects
// exist, fifteen of twenty messages in a new order each launch join the list the start-up schedules.
class LocalPushMsg {
public:
    // How many notifications one launch schedules.
    static constexpr int kCount = 15;
    // Every message, as title and body.
    static const std::array<std::pair<std::string_view, std::string_view>, 20> Messages;

    // Appends the fifteen notifications, timed from the local time now.
    static void RegistMobileNotifications();
    // The delivery time of the notification at `position` (0 to 14) for a launch at `now`.
    static platform::DateTime DeliveryTime(int position, platform::DateTime now);
};
