#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"

#include <algorithm>
#include <regex>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace Orrivane::Analytics::DeviceInfo {

using platform::DateTime;

namespace {

constexpr const char* kLog = "Failed to load device installation info: ";

std::string TextMember(const nlohmann::json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::filesystem::path DeviceInstallationInfo::FilePath() {
    return platform::Paths::persistentDataPath() / InfoFileName;
}

void DeviceInstallationInfo::RecordAccessDate() {
    WithRecord([](Record& record) {
        const std::string today = Today().ToString("yyyy-MM-dd");
        if (std::find(record.AccessedDates.begin(), record.AccessedDates.end(), today) ==
            record.AccessedDates.end()) {
            record.AccessedDates.push_back(today);
            Save(record);
        }
    });
}

int DeviceInstallationInfo::GetDaysSinceInstallation() {
    return WithRecord([](Record& record) {
        const DateTime today = Today();
        if (today > record._lastCheckedDate) {
            record._lastCheckedDate = today;
            Save(record);
        }
        return (today - record.InstallationDate.Date()).Days();
    });
}

int DeviceInstallationInfo::GetActiveDaysCount() {
    return WithRecord([](const Record& record) { return static_cast<int>(record.AccessedDates.size()) - 1; });
}

void DeviceInstallationInfo::SetUserAcquisitionChannel(const std::string& channel,
                                                       const std::string& campaign) {
    WithRecord([&](Record& record) {
        bool changed = false;
        if (record.UserAcquisitionChannel.empty() || record.UserAcquisitionChannel == "Unknown") {
            record.UserAcquisitionChannel = channel;
            changed = true;
        }
        if (record.UserAcquisitionCampaign.empty()) {
            record.UserAcquisitionCampaign = campaign;
            changed = true;
        }
        if (changed) {
            Save(record);
        }
    });
}

DateTime DeviceInstallationInfo::InstallationDate() {
    return WithRecord([](const Record& record) { return record.InstallationDate; });
}

std::string DeviceInstallationInfo::UserAcquisitionChannel() {
    return WithRecord([](const Record& record) { return record.UserAcquisitionChannel; });
}

std::string DeviceInstallationInfo::UserAcquisitionCampaign() {
    return WithRecord([](const Record& record) { return record.UserAcquisitionCampaign; });
}

DeviceInstallationInfo::Record& DeviceInstallationInfo::SetUp() {
    const std::filesystem::path folder = platform::Paths::persistentDataPath();
    if (record_ && record_->folder == folder) {
        return *record_;
    }
    record_.emplace();
    record_->folder = folder;
    Load(*record_);
    if (record_->InstallationDate == DateTime::MinValue()) {
        record_->InstallationDate = DateTime::UtcNow();
        Save(*record_);
    }
    record_->_lastCheckedDate = Today();
    return *record_;
}

void DeviceInstallationInfo::Load(Record& record) {
    const std::optional<std::string> text = platform::Files::ReadAllText(FilePath());
    if (!text) {
        return;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        platform::Log::Error(kLog + FilePath().string() + " holds no JSON object; a new record is kept");
        return;
    }
    const std::string installed = TextMember(json, "installationDate");
    if (const auto date = DateTime::ParseExact(installed, "o")) {
        // A stored UTC date is held as local time, as the runtime's general parser gives it.
        record.InstallationDate = date->Kind() == platform::DateTimeKind::Utc ? date->ToLocalTime() : *date;
    } else {
        platform::Log::Error(kLog + std::string("installationDate \"") + installed +
                             "\" is no date; the installation counts from now, the days of use are kept");
    }
    if (const auto dates = json.find("accessedDates"); dates != json.end() && dates->is_array()) {
        for (const auto& date : *dates) {
            if (date.is_string() && std::find(record.AccessedDates.begin(), record.AccessedDates.end(),
                                              date.get<std::string>()) == record.AccessedDates.end()) {
                record.AccessedDates.push_back(date.get<std::string>());
            }
        }
    }
    record.UserAcquisitionChannel = TextMember(json, "userAcquisitionChannel");
    record.UserAcquisitionCampaign = TextMember(json, "userCampaign");
    SplitChannel(record);
}

void DeviceInstallationInfo::SplitChannel(Record& record) {
    if (!record.UserAcquisitionCampaign.empty() || record.UserAcquisitionChannel.empty()) {
        return;
    }
    // The network, then from the first white space followed by a word with an underscore, the campaign.
    static const std::regex kChannel(R"(^(.+?)\s+(?=\S*?_[^ ]+\s*)(.+)$)");
    std::smatch match;
    const std::string channel = record.UserAcquisitionChannel;
    if (std::regex_match(channel, match, kChannel)) {
        record.UserAcquisitionChannel = match[1].str();
        record.UserAcquisitionCampaign = match[2].str();
    }
}

void DeviceInstallationInfo::Save(const Record& record) {
    const nlohmann::ordered_json json = {{"userAcquisitionChannel", record.UserAcquisitionChannel},
                                         {"userCampaign", record.UserAcquisitionCampaign},
                                         {"installationDate", record.InstallationDate.ToString("o")},
                                         {"accessedDates", record.AccessedDates}};
    if (!platform::Files::WriteAllText(FilePath(), json.dump(4))) {
        platform::Log::Error("Failed to save device installation info: " + FilePath().string() +
                             " could not be written");
    }
}

DateTime DeviceInstallationInfo::Today() {
    return DateTime::UtcNow().Date();
}

}  // namespace Orrivane::Analytics::DeviceInfo
