#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Analytics::DeviceInfo {

// The installation record kept in "device_installation_info.json": when the application was installed,
// the UTC days on which it was started, and the acquisition channel and campaign. It is set up at its
// first use from the file of the persistent-data folder, and set up again should that folder move.
class DeviceInstallationInfo {
public:
    // The record's file name in the persistent-data folder.
    static constexpr const char* InfoFileName = "device_installation_info.json";

    // The record's file.
    static std::filesystem::path FilePath();
    // Adds today's UTC day to the days of use; a new day is saved.
    static void RecordAccessDate();
    // Whole days from the installation date to today's UTC date; a new day since the last look is saved
    // first.
    static int GetDaysSinceInstallation();
    // The days of use minus one: 0 on the day of installation.
    static int GetActiveDaysCount();
    // Keeps the first known channel and campaign: a channel replaces only a missing or "Unknown" one, a
    // campaign only a missing one.
    static void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);
    // The readers.
    static platform::DateTime InstallationDate();
    static std::string UserAcquisitionChannel();
    static std::string UserAcquisitionCampaign();
    // A channel text that holds a network and a campaign split apart: the network is the text before the
    // first white space that is followed by a word with an underscore (not at the text's end), the
    // campaign everything from that word on; nullopt when there is no such word. Linear in the text.
    static std::optional<std::pair<std::string, std::string>> SplitNetworkAndCampaign(
        std::string_view channel);

private:
    // The record as the process holds it.
    struct Record {
        // First start of the installation (UTC when made here, local time once read back).
        platform::DateTime InstallationDate;
        // The "yyyy-MM-dd" UTC days with a start, each once, in the order first seen.
        std::vector<std::string> AccessedDates;
        // The UTC day of the last look at the days since installation.
        platform::DateTime _lastCheckedDate;
        std::string UserAcquisitionChannel;
        std::string UserAcquisitionCampaign;
        // The folder the record was set up from.
        std::filesystem::path folder;
        // Set up with a new installation date that is not written yet: the call that set the record up
        // writes it before it returns, with its own change when it makes one, in one write.
        bool unsaved = false;
    };

    // `use` applied to the set-up record under the record's lock; a record still unsaved after it is
    // written.
    template <typename Use>
    static auto WithRecord(Use use) {
        const std::lock_guard lock(mutex_);
        Record& record = SetUp();
        if constexpr (std::is_void_v<decltype(use(record))>) {
            use(record);
            SaveIfUnsaved(record);
        } else {
            auto result = use(record);
            SaveIfUnsaved(record);
            return result;
        }
    }
    // The record, set up from the file at first use.
    static Record& SetUp();
    // Fills `record` from the file or its previous good copy, each member on its own, so that one bad
    // member costs no other; a file read with problems is kept aside as read.
    static void Load(Record& record);
    // Reads the file's members into `record`; answers what could not be read.
    static std::vector<std::string> ReadMembers(const std::string& text, Record& record);
    // Splits a channel that holds a network and a campaign (a word with an underscore) apart.
    static void SplitChannel(Record& record);
    // Writes the whole record over the file; a failure is logged.
    static void Save(Record& record);
    static void SaveIfUnsaved(Record& record);
    // Today's UTC date.
    static platform::DateTime Today();

    static inline std::mutex mutex_;
    static inline std::optional<Record> record_;
};

}  // namespace Orrivane::Analytics::DeviceInfo
