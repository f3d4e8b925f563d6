/*
 * Keeps the installation date, the days of use and the acquisition source in one record and
 * answers questions from it. Operations on the record go through WithRecord, which locks, has
 * SetUp load the file at first use, runs the operation and then writes a newly made installation
 * date if the operation has not saved it already. Reading is tolerant: problems are collected and
 * logged member by member, and the rest of the record is still used.
 */
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/RecordFile.h"

namespace Orrivane::Analytics::DeviceInfo {

using platform::DateTime;

namespace {

constexpr const char* kLog = "Failed to load device installation info: ";

// A missing or null member reads as empty text without complaint. Another type also reads as empty
// but is added to `problems`, which makes Load keep the file's text aside.
std::string TextMember(const nlohmann::json& json, const char* name, std::vector<std::string>& problems) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        problems.push_back(std::string(name) + " is not a text");
        return {};
    }
    return found->get<std::string>();
}

// Answers why a text is refused, or nullopt to accept it. With exceptions off, malformed JSON
// parses to a discarded value, which is no object and is refused just as a list or a number is.
std::optional<std::string> CheckRecord(const std::string& text) {
    if (nlohmann::json::parse(text, nullptr, false).is_object()) {
        return std::nullopt;
    }
    return "it holds no JSON object";
}

platform::RecordFile File() {
    return platform::RecordFile(DeviceInstallationInfo::FilePath(), CheckRecord);
}

// White space as the pattern the channel split once used knew it, and the line ends its "." never took.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

std::filesystem::path DeviceInstallationInfo::FilePath() {
    return platform::Paths::persistentDataPath() / InfoFileName;
}

void DeviceInstallationInfo::RecordAccessDate() {
    WithRecord([](Record& record) {
        // Days are compared as text in the same form ReadMembers demands, so a second start on one
        // day finds its entry and writes nothing.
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
        // Both sides are midnights, so this counts date changes and not 24-hour spans: an
        // installation date still held in UTC at 23:50 gives 1 ten minutes later.
        return (today - record.InstallationDate.Date()).Days();
    });
}

int DeviceInstallationInfo::GetActiveDaysCount() {
    // Expects RecordAccessDate to have run, as an empty list would give -1; three listed days give
    // 2. The size is cast before the subtraction to keep the arithmetic signed.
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
        // Judged apart from the channel, so a channel that is kept can still gain the campaign of
        // a later call.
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

// The reference points into shared state and is good only while the caller holds the mutex, as
// WithRecord does.
DeviceInstallationInfo::Record& DeviceInstallationInfo::SetUp() {
    const std::filesystem::path folder = platform::Paths::persistentDataPath();
    if (record_ && record_->folder == folder) {
        return *record_;
    }
    record_.emplace();
    record_->folder = folder;
    Load(*record_);
    // The date is still unset when Load found no file or no readable date. The present moment then
    // becomes the installation date, and the flag gets it written before the current call returns,
    // so the next start does not begin counting afresh.
    if (record_->InstallationDate == DateTime::MinValue()) {
        record_->InstallationDate = DateTime::UtcNow();
        record_->unsaved = true;
    }
    record_->_lastCheckedDate = Today();
    return *record_;
}

void DeviceInstallationInfo::Load(Record& record) {
    const platform::RecordFile file = File();
    const platform::RecordFile::Loaded loaded = file.Load();
    if (loaded.source == platform::RecordFile::Source::New) {
        return;
    }
    const std::vector<std::string> problems = ReadMembers(loaded.text, record);
    for (const std::string& problem : problems) {
        platform::Log::Error(kLog + problem);
    }
    if (!problems.empty()) {
        // The text is kept as it was read, because the next Save writes only what could be
        // understood and would lose the rest.
        file.KeepAside(loaded.text, std::to_string(problems.size()) + " problem(s)");
    }
    // This changes only the record in memory. Until something saves it, the file keeps the joined
    // text and the next start splits it again.
    SplitChannel(record);
}

std::vector<std::string> DeviceInstallationInfo::ReadMembers(const std::string& text, Record& record) {
    std::vector<std::string> problems;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const std::string installed = TextMember(json, "installationDate", problems);
    if (const auto date = DateTime::ParseExact(installed, "o")) {
        // A stored UTC date is held as local time, as the runtime's general parser gives it.
        record.InstallationDate = date->Kind() == platform::DateTimeKind::Utc ? date->ToLocalTime() : *date;
    } else {
        problems.push_back("installationDate \"" + installed +
                           "\" is no date; the installation counts from now, the days of use are kept");
    }
    // The set turns away repeated days while the vector keeps their order. GetActiveDaysCount
    // counts the entries, so a repeat would inflate it.
    std::set<std::string> seen(record.AccessedDates.begin(), record.AccessedDates.end());
    if (const auto dates = json.find("accessedDates"); dates != json.end() && dates->is_array()) {
        for (const auto& date : *dates) {
            if (!date.is_string() || !DateTime::ParseExact(date.get<std::string>(), "yyyy-MM-dd")) {
                problems.push_back("the day of use " + date.dump() + " is no yyyy-MM-dd date; it is dropped");
            } else if (seen.insert(date.get<std::string>()).second) {
                record.AccessedDates.push_back(date.get<std::string>());
            }
        }
    } else if (dates != json.end() && !dates->is_null()) {
        problems.push_back("accessedDates is not a list");
    }
    record.UserAcquisitionChannel = TextMember(json, "userAcquisitionChannel", problems);
    record.UserAcquisitionCampaign = TextMember(json, "userCampaign", problems);
    return problems;
}

void DeviceInstallationInfo::SplitChannel(Record& record) {
    // A record that already has a campaign is left alone, so text from the channel cannot replace
    // it.
    if (!record.UserAcquisitionCampaign.empty() || record.UserAcquisitionChannel.empty()) {
        return;
    }
    if (auto split = SplitNetworkAndCampaign(record.UserAcquisitionChannel)) {
        record.UserAcquisitionChannel = std::move(split->first);
        record.UserAcquisitionCampaign = std::move(split->second);
    }
}

// The split of the pattern ^(.+?)\s+(?=\S*?_[^ ]+\s*)(.+)$, found in one pass each way instead of by a
// backtracking matcher, which recursed once per character.
std::optional<std::pair<std::string, std::string>> DeviceInstallationInfo::SplitNetworkAndCampaign(
    std::string_view channel) {
    // Two lookup tables are filled from the back, then the network grows from the front until a
    // campaign word follows it. In "Google Ads summer_2024" the blank at 6 is followed by "Ads",
    // which has no underscore, so the search goes on; the blank at 10 is followed by
    // "summer_2024", giving "Google Ads" and "summer_2024".
    const std::size_t size = channel.size();
    // campaignWord[i]: the text from i is a word that holds an underscore followed by a character other
    // than a blank space.
    std::vector<bool> campaignWord(size + 1, false);
    // lineEndFrom[i]: a line end lies at i or later.
    std::vector<bool> lineEndFrom(size + 1, false);
    // Runs backwards because each entry builds on the next one. The extra entry at `size` stays
    // false, which ends the chain and also answers for a channel that ends in blanks.
    for (std::size_t i = size; i-- > 0;) {
        const char c = channel[i];
        // An underscore at the very end does not count, so "Net promo_" is not split.
        const bool underscore = c == '_' && i + 1 < size && channel[i + 1] != ' ';
        campaignWord[i] = underscore || (!IsBlank(c) && campaignWord[i + 1]);
        lineEndFrom[i] = IsLineEnd(c) || lineEndFrom[i + 1];
    }
    // Starts at 1 because the network needs at least one character, and stops as soon as its last
    // character is a line end.
    for (std::size_t network = 1; network < size && !IsLineEnd(channel[network - 1]);) {
        if (!IsBlank(channel[network])) {
            ++network;
            continue;
        }
        std::size_t campaign = network;
        while (campaign < size && IsBlank(channel[campaign])) {
            ++campaign;
        }
        // The campaign takes everything up to the end of the text, so a line end anywhere after
        // its start rules the split out.
        if (campaignWord[campaign] && !lineEndFrom[campaign]) {
            return std::pair(std::string(channel.substr(0, network)), std::string(channel.substr(campaign)));
        }
        // Every split inside this run of blanks meets the same word; a line end in it ends the network.
        while (network < campaign && !IsLineEnd(channel[network])) {
            ++network;
        }
        if (network < campaign) {
            break;
        }
    }
    return std::nullopt;
}

void DeviceInstallationInfo::SaveIfUnsaved(Record& record) {
    // Save clears the flag, so an operation that has already saved causes no second write here.
    if (record.unsaved) {
        Save(record);
    }
}

void DeviceInstallationInfo::Save(Record& record) {
    // Cleared before the write is tried, so WithRecord does not repeat a failed one; the record
    // stays in memory and the next Save writes it whole.
    record.unsaved = false;
    // The names must match those ReadMembers looks up, including "userCampaign" for the campaign,
    // or stored values would read back as missing.
    const nlohmann::ordered_json json = {{"userAcquisitionChannel", record.UserAcquisitionChannel},
                                         {"userCampaign", record.UserAcquisitionCampaign},
                                         {"installationDate", record.InstallationDate.ToString("o")},
                                         {"accessedDates", record.AccessedDates}};
    if (!File().Save(json.dump(4))) {
        platform::Log::Error("Failed to save device installation info: " + FilePath().string() +
                             " could not be written");
    }
}

DateTime DeviceInstallationInfo::Today() {
    // The day turns at midnight UTC: at UTC+9, 08:00 on the 2nd still belongs to the 1st.
    return DateTime::UtcNow().Date();
}

}  // namespace Orrivane::Analytics::DeviceInfo
