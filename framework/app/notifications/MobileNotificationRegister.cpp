/*
 * Asks for the notification permission and rebuilds the set of scheduled notifications from a
 * static list. Initilize and RegistMobileNotification are separate steps: scheduling does not
 * check the permission or wait for the user's answer. Each message passes through the device step,
 * which may change its time, to the Android step, which converts it to Unix seconds and hands it
 * to the service. Two stored flags carry state between starts: permission requested, and first
 * test scheduling done.
 */
#include "framework/app/notifications/MobileNotificationRegister.h"

#include <cstdint>

#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/time/TimeSpan.h"
#include "platform/services/Services.h"
#include "platform/services/notifications/Notifications.h"
#include "platform/services/permissions/Permissions.h"

namespace Orrivane::Core {

namespace {

constexpr const char* kRequestedKey = "request_noti";
constexpr const char* kPushTestKey = "PUSH_TEST";
// The platform's default importance.
constexpr int kDefaultImportance = 3;

platform::Notifications& Notifications() {
    return platform::Services::Get<platform::Notifications>();
}

// Seconds since 1970-01-01 UTC of a local time.
std::int64_t UnixSeconds(platform::DateTime local) {
    const platform::DateTime epoch(1970, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc);
    // Both sides are in UTC before the subtraction, and the integer division drops fractions of a
    // second. In a UTC+9 zone, 09:00 on 1970-01-02 is midnight UTC and gives 86400.
    return (local.ToUniversalTime().Ticks() - epoch.Ticks()) / platform::TimeSpan::TicksPerSecond;
}

}  // namespace

void MobileNotificationRegister::Initilize() {
    PrintLog("Initilize", "Begin");
    auto& permissions = platform::Services::Get<platform::Permissions>();
    if (permissions.HasUserAuthorizedPermission(PERMISSION)) {
        PrintLog("Initilize", "Has Permission True");
    } else if (platform::PlayerPrefs::GetInt(kRequestedKey) == 0) {
        // The flag is set before the request and whatever the answer, so a user who declines is
        // not asked again at the next start.
        platform::PlayerPrefs::SetInt(kRequestedKey, 1);
        permissions.RequestUserPermission(PERMISSION, [](bool) {});
        PrintLog("Initilize", "Request");
    } else {
        PrintLog("Initilize", "Already Requested");
    }
    PrintLog("Initilize", "End");
}

void MobileNotificationRegister::RegistMobileNotification() {
    PrintLog("RegistMobileNotification", "Begin");
    {
        // Kept as one save: a start stopped halfway leaves the last start's notifications, not a part.
        const platform::Notifications::Batch batch(Notifications());
        // Cancelling comes first; otherwise the messages of the last start would remain beside the
        // new ones, and doing it after the loop would remove those just added.
        CancelAllNotifications();
        for (const NotificationMessage& message : notificationMessageList) {
            RegistNotification_Device(message.title, message.msg, message.tm);
        }
    }
    if (BuildTools::BuildSetting::IS_DEV()) {
        // Set after the loop, so every message of the first scheduling still reads 0 and is moved
        // forward. Setting it per message would move the first one alone.
        platform::PlayerPrefs::SetInt(kPushTestKey, 1);
    }
    PrintLog("RegistMobileNotification", "End");
}

void MobileNotificationRegister::CancelAllNotifications() {
    PrintLog("CancelAllNotifications", "Begin");
    Notifications().CancelAllDisplayedNotifications();
    Notifications().CancelAllScheduledNotifications();
    Notifications().CancelAllNotifications();
    PrintLog("CancelAllNotifications", "End");
}

void MobileNotificationRegister::RegistNotification_Device(const std::string& title, const std::string& msg,
                                                           platform::DateTime time) {
    PrintLog("RegistNotification_Device",
             "Begin. title: " + title + ",  msg: " + msg + ",  time: " + time.ToString());
    // A development build's first scheduling fires soon, so that a tester sees the messages at once.
    if (BuildTools::BuildSetting::IS_DEV() && platform::PlayerPrefs::GetInt(kPushTestKey) == 0) {
        // The message's own time is dropped, even if it lies days ahead. Each message takes its
        // own current time plus a minute, so a whole list arrives close together.
        time = platform::DateTime::Now().AddMinutes(1);
    }
    RegistNotification_Android(title, msg, time);
    PrintLog("RegistNotification_Device", "End");
}

void MobileNotificationRegister::RegistNotification_Android(const std::string& title, const std::string& msg,
                                                            platform::DateTime time) {
    platform::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = kDefaultImportance;
    // Android needs the channel to exist before a notification is posted to it. Registering the
    // same id again for each message creates no second channel.
    Notifications().RegisterNotificationChannel(channel);
    // The returned id goes into the log and is not stored; later cancelling works on everything at
    // once and needs no ids.
    const int id = Notifications().SendNotification(title, msg, UnixSeconds(time), CHANNEL_ID);
    PrintLog("RegistNotification_Android", "Result. title: " + title + ", msg: " + msg + ", time: " +
                                               time.ToString() + ", result: " + std::to_string(id));
}

void MobileNotificationRegister::PrintLog(const std::string& func, const std::string& log) {
    platform::Log::Info("[Orrivane.MobileNotiRegister." + func + "] " + log);
}

}  // namespace Orrivane::Core
