#pragma once

#include <string>
#include <vector>

#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Core {

// Local notifications: asks once per installation for the permission to post them and, at every start,
// replaces everything scheduled with the messages the game put in the list at load time.
class MobileNotificationRegister {
public:
    // One message and the local time it fires at.
    struct NotificationMessage {
        std::string title;
        std::string msg;
        platform::DateTime tm;
    };

    // The channel every notification goes to.
    static constexpr const char* CHANNEL_ID = "game_channel0";
    // The permission asked for.
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";

    // The messages scheduled at start-up; the game appends its own before the start-up's notification step.
    static inline std::vector<NotificationMessage> notificationMessageList;
    // Ready from the start: there is nothing to wait for.
    static inline bool isInitialized = true;

    // Asks for the permission unless it is granted or was asked for before; does not wait for the answer.
    static void Initilize();
    // Cancels every notification, then schedules every message of the list in order, kept in one save.
    static void RegistMobileNotification();
    // Cancels the displayed, the scheduled and then all notifications.
    static void CancelAllNotifications();
    // Schedules one message; a development build's first scheduling fires it one minute from now.
    static void RegistNotification_Device(const std::string& title, const std::string& msg,
                                          platform::DateTime time);
    // Registers the channel and schedules one notification on it.
    static void RegistNotification_Android(const std::string& title, const std::string& msg,
                                           platform::DateTime time);
    // An info line "[Orrivane.MobileNotiRegister.<func>] <log>".
    static void PrintLog(const std::string& func, const std::string& log);
};

}  // namespace Orrivane::Core
