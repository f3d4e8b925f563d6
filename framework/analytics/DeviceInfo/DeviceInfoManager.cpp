/*
 * Holds one process-wide device record in memory and mirrors it to a JSON file through Change.
 * Initialize loads the file and, when it gives no usable country, starts a worker thread that asks
 * the country service and stores the answer. The mutex guards the record and the completion
 * callback; it is not recursive, so code that holds it must not call the readers, Change or
 * CompleteInitialization.
 */
#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/analytics/TelemetrySettings.h"
#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/JsonRecord.h"
#include "platform/runtime/text/Text.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "platform/services/http/HttpClient.h"

namespace Orrivane::Analytics::DeviceInfo {

namespace {

// Deliberately not empty: CompleteInitialization takes an empty code as still pending, while this
// value counts as an answer, though not as a usable country.
constexpr const char* kUnknown = "Unknown";

bool IsUsableCountry(const std::string& code) {
    return !code.empty() && code != kUnknown;
}

}  // namespace

std::filesystem::path DeviceInfoManager::FilePath() {
    return platform::Paths::persistentDataPath() / InfoFileName;
}

void DeviceInfoManager::Initialize(std::function<void()> onInitialized) {
    bool countryKnown = false;
    {
        // This scope has to end before StartLookup and the readers below, which take the same
        // mutex themselves.
        const std::lock_guard lock(mutex_);
        _onInitialized = std::move(onInitialized);
        // Load leaves the record as it is when there is no file, so values from an earlier call
        // are cleared first.
        data_ = DeviceInfoData();
        Load();
        countryKnown = IsUsableCountry(data_.countryCode);
    }
    if (!countryKnown) {
        // False from StartLookup means that no thread was started and the country is settled as
        // Unknown, so there is no lookup to wait for and this call completes the initialization
        // itself.
        countryKnown = !StartLookup();
    }
    auto& device = platform::Services::Get<platform::DeviceInfo>();
    const std::string deviceId = DeviceId().empty() ? device.DeviceUniqueIdentifier() : std::string();
    const std::string operatingSystem = OperatingSystem().empty() ? device.OperatingSystem() : std::string();
    if (countryKnown) {
        CompleteInitialization();
    }
    Change([&](DeviceInfoData& data) {
        // Checked again under the lock, because the emptiness seen above was read under an earlier
        // one and the field may have been filled since.
        if (data.deviceId.empty()) {
            data.deviceId = deviceId;
        }
        if (data.operatingSystem.empty()) {
            data.operatingSystem = operatingSystem;
        }
    });
}

bool DeviceInfoManager::StartLookup() {
    const std::string url = platform::ServiceSettings::Get<std::string>("endpoints/countryLookup", "");
    if (url.empty()) {
        platform::Log::Info("No country service is set; the country stays unknown");
        const std::lock_guard lock(mutex_);
        data_.countryCode = kUnknown;
        return false;
    }
    // The earlier thread has to be joined before lookup_ is assigned, since assigning to a
    // joinable std::thread terminates the program. Joining raises stopLookup_, so it is lowered
    // again before the new thread starts with it.
    StopLookup();
    BindToEngine();
    stopLookup_ = false;
    lookup_ = std::thread(LookUpCountry, url, TelemetrySettings::Load()._countryLookupTimeout);
    return true;
}

void DeviceInfoManager::SetGoogleAdId(const std::string& googleAdId) {
    Change([&](DeviceInfoData& data) { data.googleAdId = googleAdId; });
}

void DeviceInfoManager::SetAdjustId(const std::optional<std::string>& adId) {
    if (!adId || adId->empty() || *adId == "null") {
        return;
    }
    Change([&](DeviceInfoData& data) { data.adjustId = *adId; });
}

bool DeviceInfoManager::IsVaildBuildVersion() {
    if (BuildTools::BuildSetting::IS_DEV() || !TelemetrySettings::Load()._serverLogMajorVersionsOnly) {
        return true;
    }
    // The parts below are views into this string, so it has to be a named local that outlives
    // them.
    const std::string version = BuildVersion();
    const std::vector<std::string_view> parts = platform::Text::Split(version, '.');
    // For example, "2.0.0" passes, while "2.1.0", "2.0.1" and the two-part "2.0" do not.
    return parts.size() == 3 && parts[1] == "0" && parts[2] == "0";
}

std::string DeviceInfoManager::CountryCode() {
    return Read(&DeviceInfoData::countryCode);
}

std::string DeviceInfoManager::DeviceId() {
    return Read(&DeviceInfoData::deviceId);
}

std::string DeviceInfoManager::OperatingSystem() {
    return Read(&DeviceInfoData::operatingSystem);
}

std::string DeviceInfoManager::GoogleAdId() {
    return Read(&DeviceInfoData::googleAdId);
}

std::string DeviceInfoManager::AdjustId() {
    return Read(&DeviceInfoData::adjustId);
}

// Returns a copy made under the lock. Two readers called in a row lock separately, so a change can
// fall between them.
std::string DeviceInfoManager::Read(std::string DeviceInfoData::*member) {
    const std::lock_guard lock(mutex_);
    return data_.*member;
}

std::string DeviceInfoManager::BuildVersion() {
    return platform::Application::version();
}

void DeviceInfoManager::Load() {
    const std::optional<std::string> text = platform::Files::ReadAllText(FilePath());
    if (!text) {
        return;
    }
    // Parsed into a copy, so that a failed read leaves data_ untouched.
    DeviceInfoData loaded = data_;
    std::vector<std::string> problems;
    if (!platform::JsonRecord::Read(*text, loaded, &problems)) {
        platform::Log::Error("Failed to load device info: " + FilePath().string() + ": " + problems.front() +
                             "; the record in memory is kept");
        return;
    }
    for (const std::string& problem : problems) {
        platform::Log::Error("Failed to load device info: " + problem);
    }
    data_ = std::move(loaded);
}

void DeviceInfoManager::Save() {
    // An unknown country is never stored, so that the next start asks again.
    DeviceInfoData stored = data_;
    if (stored.countryCode == kUnknown) {
        stored.countryCode.clear();
    }
    // The parse and dump serve only to indent the text; ordered_json keeps the members in the
    // order they were written, where plain json would sort them by name.
    const std::string json = nlohmann::ordered_json::parse(platform::JsonRecord::Write(stored))
                                 .dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    // A start over a complete record changes nothing: the file, and its flushes, are left alone.
    if (platform::Files::ReadAllText(FilePath()) == json) {
        return;
    }
    if (!platform::Files::WriteAllText(FilePath(), json)) {
        platform::Log::Error("Failed to save device info: " + FilePath().string() + " could not be written");
    }
}

// `change` runs with the mutex held, so it must work on the record it is given and not call back
// into the locking methods.
void DeviceInfoManager::Change(const std::function<void(DeviceInfoData&)>& change) {
    const std::lock_guard lock(mutex_);
    change(data_);
    Save();
}

void DeviceInfoManager::LookUpCountry(const std::string& url, double timeoutSeconds) {
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    request.timeoutSeconds = timeoutSeconds;
    const platform::HttpResponse response = platform::HttpClient::Send(request, &stopLookup_);
    // StopLookup's flag ends the exchange this way. The thread then leaves without touching the
    // record or running the callback, and the join can return.
    if (response.result == platform::HttpResult::Aborted) {
        return;
    }
    const std::optional<std::string> code = response.ok() ? ReadCountryCode(response.body) : std::nullopt;
    if (code) {
        Change([&](DeviceInfoData& data) { data.countryCode = *code; });
        platform::Log::Info("Country code fetched and saved: " + *code);
    } else {
        platform::Log::Error(
            "Error fetching country code: " +
            (response.ok() ? std::string("the answer is not a two-letter country code") : response.error));
        // Set directly and not through Change, so a failed lookup writes no file. The value must
        // still be non-empty, or CompleteInitialization would return without running the callback.
        const std::lock_guard lock(mutex_);
        data_.countryCode = kUnknown;
    }
    CompleteInitialization();
}

// For example, " us\n" gives "US", while "USA" and "U1" give nullopt.
std::optional<std::string> DeviceInfoManager::ReadCountryCode(const std::string& body) {
    // The unsigned char parameter matters: std::isspace is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(body.begin(), body.end(), isSpace);
    const auto last = std::find_if_not(body.rbegin(), body.rend(), isSpace).base();
    // In an all-blank body, first is the end and last the beginning, so the comparison keeps an
    // inverted range from being built.
    std::string code = first < last ? std::string(first, last) : std::string();
    const auto isLetter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), isLetter)) {
        return std::nullopt;
    }
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

void DeviceInfoManager::CompleteInitialization() {
    std::function<void()> callback;
    {
        const std::lock_guard lock(mutex_);
        if (data_.countryCode.empty()) {
            return;
        }
        // The swap empties the member, so the callback runs at most once per Initialize. It is
        // called after the lock is released, which lets it use the readers.
        callback.swap(_onInitialized);
    }
    if (callback) {
        callback();
    }
}

void DeviceInfoManager::StopLookup() {
    // The flag goes up before the join, so that the exchange can end early instead of running to
    // its timeout. The lookup thread must not get here itself, and that includes a callback
    // running on it, because a thread cannot join itself.
    stopLookup_ = true;
    if (lookup_.joinable()) {
        lookup_.join();
    }
}

void DeviceInfoManager::BindToEngine() {
    if (!platform::Engine::HasCurrent() || boundEngine_ == &platform::Engine::Current()) {
        return;
    }
    boundEngine_ = &platform::Engine::Current();
    boundEngine_->OnShutdown([] {
        StopLookup();
        // Cleared so that a later engine at the same address is not mistaken for one already
        // bound.
        boundEngine_ = nullptr;
    });
}

}  // namespace Orrivane::Analytics::DeviceInfo
