/*
 * Holds channels and notifications in memory and mirrors them to a JSON file, which is read back
 * on construction. Each change goes through Changed, which saves at once or, inside a batch, marks
 * the state as unsaved for the outermost EndBatch. Nothing is delivered here: whether a
 * notification counts as shown follows from comparing its time with the clock.
 */
#include "platform/services/notifications/SimulatedNotifications.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/core/storage/Paths.h"
#include "platform/services/StateFile.h"

namespace platform {

namespace {

using nlohmann::json;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SimulatedNotifications::SimulatedNotifications() : SimulatedService("Notifications") {
    Load();
}

void SimulatedNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    Record("RegisterNotificationChannel", channel);
    // A channel is known by its id: registering it again replaces the details but keeps its place
    // in the list.
    const auto same = std::find_if(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& held) { return held.id == channel.id; });
    if (same == channels_.end()) {
        channels_.push_back(channel);
    } else {
        *same = channel;
    }
    Changed();
}

int SimulatedNotifications::SendNotification(const std::string& title, const std::string& text,
                                             std::int64_t fireTime, const std::string& channelId) {
    // The counter is saved with the lists, so ids go on from the last run and a cancelled one is
    // not handed out again.
    const LocalNotification notification{
        .id = nextId_++, .channelId = channelId, .title = title, .text = text, .fireTime = fireTime};
    Record("SendNotification", notification);
    notifications_.push_back(notification);
    Changed();
    return notification.id;
}

void SimulatedNotifications::CancelAllDisplayedNotifications() {
    const std::int64_t now = Now();
    // This test and the one for scheduled notifications split the list with no overlap: at time
    // 1000, one due at 1000 is displayed and one due at 1001 is still to come.
    Cancel("CancelAllDisplayedNotifications",
           [now](const LocalNotification& notification) { return notification.fireTime <= now; });
}

void SimulatedNotifications::CancelAllScheduledNotifications() {
    const std::int64_t now = Now();
    Cancel("CancelAllScheduledNotifications",
           [now](const LocalNotification& notification) { return notification.fireTime > now; });
}

void SimulatedNotifications::CancelAllNotifications() {
    Cancel("CancelAllNotifications", [](const LocalNotification&) { return true; });
}

void SimulatedNotifications::BeginBatch() {
    ++batchDepth_;
}

void SimulatedNotifications::EndBatch() {
    assert(batchDepth_ > 0);
    --batchDepth_;
    // With two nested batches, the first end takes the depth from 2 to 1 and saves nothing; the
    // second reaches 0 and saves once, if anything changed.
    if (batchDepth_ == 0 && unsaved_) {
        unsaved_ = false;
        Save();
    }
}

std::filesystem::path SimulatedNotifications::filePath() {
    return Paths::persistentDataPath() / "notifications.json";
}

void SimulatedNotifications::Cancel(const char* call,
                                    const std::function<bool(const LocalNotification&)>& cancelled) {
    const auto removed = std::erase_if(notifications_, cancelled);
    // Journalled after the removal because the entry carries the count, which may be 0.
    Record(call, {{"removed", removed}});
    Changed();
}

void SimulatedNotifications::Load() {
    const bool read = StateFile::Read(filePath(), "notifications", [this](const json& saved) {
        channels_ = saved.at("channels").get<std::vector<NotificationChannel>>();
        notifications_ = saved.at("notifications").get<std::vector<LocalNotification>>();
        // Assigned last, so a missing key leaves the counter at its starting value.
        nextId_ = saved.at("nextId").get<int>();
    });
    // The lists may have been partly filled before the reading failed, so both are emptied.
    if (!read) {
        channels_.clear();
        notifications_.clear();
    }
}

void SimulatedNotifications::Changed() {
    if (batchDepth_ > 0) {
        unsaved_ = true;
    } else {
        Save();
    }
}

void SimulatedNotifications::Save() const {
    StateFile::Write(filePath(),
                     {{"channels", channels_}, {"notifications", notifications_}, {"nextId", nextId_}});
}

}  // namespace platform
