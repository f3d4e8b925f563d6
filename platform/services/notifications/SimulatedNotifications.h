#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/services/SimulatedService.h"
#include "platform/services/notifications/Notifications.h"

namespace platform {

// Local notifications offline: channels and notifications live in "notifications.json" in the
// persistent-data folder, so a later start sees what an earlier one scheduled. A notification whose time has
// passed (on the wall clock) counts as displayed. Each call saves the file, unless a batch holds the saving
// back to its end.
class SimulatedNotifications : public Notifications, private SimulatedService {
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> notifications_;
    int nextId_ = 1;
    // How deep the batches are, and whether one of them changed what is held.
    int batchDepth_ = 0;
    bool unsaved_ = false;

public:
    // Reads its settings from the current services.json.
    SimulatedNotifications();

    // The Notifications calls, simulated as above.
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const std::string& title, const std::string& text, std::int64_t fireTime,
                         const std::string& channelId) override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;
    void CancelAllNotifications() override;
    std::vector<NotificationChannel> Channels() const override { return channels_; }
    std::vector<LocalNotification> Scheduled() const override { return notifications_; }
    void BeginBatch() override;
    void EndBatch() override;

    // The file that holds the channels and notifications.
    static std::filesystem::path filePath();

private:
    // Journals `call`, drops the notifications `cancelled` picks and saves.
    void Cancel(const char* call, const std::function<bool(const LocalNotification&)>& cancelled);
    void Load();
    // Saves what changed now, or at the end of the batch under way.
    void Changed();
    void Save() const;
};

}  // namespace platform
