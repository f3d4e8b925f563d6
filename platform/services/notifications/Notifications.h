#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/notifications/LocalNotification.h"
#include "platform/services/notifications/NotificationChannel.h"

namespace platform {

// The local-notification package: channels, and notifications scheduled for a time.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Registers (or updates) a channel.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules a notification on `channelId` for `fireTime` (Unix seconds); answers its id.
    virtual int SendNotification(const std::string& title, const std::string& text, std::int64_t fireTime,
                                 const std::string& channelId) = 0;
    // Removes the notifications already shown.
    virtual void CancelAllDisplayedNotifications() = 0;
    // Removes the notifications still to come.
    virtual void CancelAllScheduledNotifications() = 0;
    // Removes every notification.
    virtual void CancelAllNotifications() = 0;
    // The registered channels.
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Every notification held, shown or to come, in scheduling order.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // Holds back the keeping of changes until the matching EndBatch (batches nest), so that a run of calls
    // is kept at once: one save, and a stop midway keeps what there was before the run.
    virtual void BeginBatch() = 0;
    // Ends a batch; the outermost end keeps what the batch changed.
    virtual void EndBatch() = 0;

    // A batch for the life of the guard.
    class Batch {
        Notifications& notifications_;

    public:
        explicit Batch(Notifications& notifications) : notifications_(notifications) {
            notifications_.BeginBatch();
        }
        ~Batch() { notifications_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace platform
