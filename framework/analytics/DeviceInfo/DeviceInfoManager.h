#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {
class Engine;
}

namespace Orrivane::Analytics::DeviceInfo {

// The device record kept in "device_info.json": the country code, the device and operating system, the
// advertising id and the attribution id that every server record carries. The country is looked up once
// from the country service, on a thread of its own, while no usable code is stored; a failed lookup leaves
// "Unknown" in memory, so the next start asks again. The file has one lock: every read and write of the
// record takes it, whichever thread it runs on.
class DeviceInfoManager {
public:
    // The record's file name in the persistent-data folder.
    static constexpr const char* InfoFileName = "device_info.json";

    // The record's file.
    static std::filesystem::path FilePath();
    // Loads the record, asks for the country unless one is stored, fills the device id and operating
    // system from the platform and saves. `onInitialized` runs once a country is known: here when one was
    // stored (or no country service is set, which leaves it unknown), else on the lookup thread after the
    // lookup. The lookup thread is joined when the engine shuts down.
    static void Initialize(std::function<void()> onInitialized);
    // Stores the advertising id as it is.
    static void SetGoogleAdId(const std::string& googleAdId);
    // Stores the attribution id; none, an empty one or "null" is ignored.
    static void SetAdjustId(const std::optional<std::string>& adId);
    // Whether this build's version writes server records: any development build, and release versions
    // of three parts ending ".0.0" (every release version when the telemetry settings say so).
    static bool IsVaildBuildVersion();

    // The readers.
    static std::string CountryCode();
    static std::string DeviceId();
    static std::string OperatingSystem();
    static std::string GoogleAdId();
    static std::string AdjustId();
    // The application version.
    static std::string BuildVersion();

private:
    // The record's members, in the file's order.
    struct DeviceInfoData {
        std::string countryCode;
        std::string deviceId;
        std::string operatingSystem;
        std::string googleAdId;
        std::string adjustId;

        template <typename Fields>
        void Describe(Fields& fields) {
            fields.Field("countryCode", countryCode);
            fields.Field("deviceId", deviceId);
            fields.Field("operatingSystem", operatingSystem);
            fields.Field("googleAdId", googleAdId);
            fields.Field("adjustId", adjustId);
        }
    };

    // One member of the record, read under the lock.
    static std::string Read(std::string DeviceInfoData::*member);
    // Reads the file over the record, when there is one. Under the lock.
    static void Load();
    // Writes the record over the file. Under the lock.
    static void Save();
    // `change` applied to the record under the lock, then saved.
    static void Change(const std::function<void(DeviceInfoData&)>& change);
    // Starts the lookup thread; false, with the country unknown, when no country service is set.
    static bool StartLookup();
    // The lookup thread's body: asks `url` for the country and stores what it answered.
    static void LookUpCountry(const std::string& url, double timeoutSeconds);
    // The code in a country answer: two ASCII letters, upper-cased, white space around allowed.
    static std::optional<std::string> ReadCountryCode(const std::string& body);
    // Runs and forgets the completion callback once a country is known.
    static void CompleteInitialization();
    // Joins the lookup thread, ending its exchange first.
    static void StopLookup();
    // Ties StopLookup to the current engine's shutdown, once per engine.
    static void BindToEngine();

    static inline std::mutex mutex_;
    static inline DeviceInfoData data_;
    static inline std::function<void()> _onInitialized;
    static inline std::thread lookup_;
    static inline std::atomic<bool> stopLookup_ = false;
    static inline platform::Engine* boundEngine_ = nullptr;
};

}  // namespace Orrivane::Analytics::DeviceInfo
