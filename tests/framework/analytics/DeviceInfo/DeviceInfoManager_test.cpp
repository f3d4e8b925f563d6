/*
 * Runs the device record against a loopback HTTP server that plays the country service. SetUp
 * points the shipped endpoint at that server; a test then sets the answer or seeds the record's
 * file, calls Initialize, which blocks until the callback has run, and compares three views of the
 * outcome: CountryCode() for memory, Stored() for the file, and requests() for the lookups made.
 * The server answers on a thread other than the test's, so the answer is shared under a mutex and
 * the counter is atomic.
 */
#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/loop/Application.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/storage/Files.h"
#include "tests/framework/analytics/RefusingPort.h"
#include "tests/framework/analytics/TelemetryFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Orrivane::Analytics::DeviceInfo::DeviceInfoManager;
using platform::testing::LogRecorder;

// The country service on a loopback port, answering what the test sets; the simulated device answers
// its default id and operating system.
class DeviceInfoManagerTest : public testing_support::TelemetryFixture {
protected:
    testing_support::LoopbackServer server;

    void SetUp() override {
        TelemetryFixture::SetUp();
        // The route is registered before Start, so no request can find the server without it. It
        // counts each request before looking at the answer, so a 500 counts as much as a 200.
        server.routes().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            const std::lock_guard lock(mutex_);
            response.status = status_;
            response.set_content(answer_, "text/plain");
        });
        server.Start();
        ShipCountryService(server.Url("/"));
    }
    void TearDown() override {
        // The route's lambda reads members declared after the server, which are destroyed before
        // it, so the server is stopped here while they still exist.
        server.Stop();
        TelemetryFixture::TearDown();
    }

    // Replaces the endpoint in the settings; an empty url stands for a build that has no country
    // service.
    void ShipCountryService(const std::string& url) {
        ShipSettings({{"endpoints", {{"countryLookup", url}}}});
    }
    void Answer(int status, std::string body) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(body);
    }
    // Starts the device record; answers once its callback has run, with whether it ran on this thread.
    bool Initialize() {
        // Both flags are captured by reference and may be written from the lookup's thread, hence
        // atomics, and this function must not return before the callback has run.
        std::atomic<bool> done = false;
        std::atomic<bool> onMainThread = false;
        DeviceInfoManager::Initialize([&] {
            // Stored before done, so whoever sees done as true also sees the final thread answer.
            onMainThread = platform::MainThread::IsMainThread();
            done = true;
        });
        WaitFor([&] { return done.load(); }, "the device record's callback");
        return onMainThread;
    }
    // Reads the file anew on each call, so it shows what was saved rather than what the manager
    // holds in memory.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(platform::Files::ReadAllText(DeviceInfoManager::FilePath()).value());
    }
    // Writes a record with nothing but the country, leaving the other fields for Initialize to
    // fill in. A failed ASSERT leaves only this helper; the calling test goes on.
    static void Store(const std::string& countryCode) {
        ASSERT_TRUE(platform::Files::WriteAllText(DeviceInfoManager::FilePath(),
                                                  nlohmann::json({{"countryCode", countryCode}}).dump()));
    }
    int requests() const { return requests_; }
    // Ships the build and telemetry settings of a build, and forgets the loaded ones.
    void ShipBuild(bool dev, bool majorVersionsOnly) {
        WriteAsset("Resources/Orrivane/TelemetrySettings.json",
                   nlohmann::json({{"type", "Orrivane.Analytics.TelemetrySettings"},
                                   {"fields", {{"_serverLogMajorVersionsOnly", majorVersionsOnly}}}})
                       .dump());
        ShipBuildSetting(dev);
    }

private:
    // Guards status_ and answer_ together, so a request never gets the status of one answer with
    // the body of another.
    std::mutex mutex_;
    int status_ = 200;
    std::string answer_ = "KR";
    std::atomic<int> requests_ = 0;
};

// The first start is offline: "Unknown" stays in memory only, so the next start asks again and keeps the
// code it gets.
TEST_F(DeviceInfoManagerTest, AnOfflineFirstStartAsksAgainAtTheNextStart) {
    const testing_support::RefusingPort offline;
    // Overrides the endpoint from SetUp, so the first start never reaches the server and the
    // single request counted at the end belongs to the second start.
    ShipCountryService(offline.Url("/"));
    LogRecorder log;
    EXPECT_FALSE(Initialize());
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    // The callback does not promise that the error line is already logged, so the test waits for
    // it before reading the messages.
    WaitFor([&] { return log.count(platform::LogType::Error) == 1; }, "the lookup's error line");
    EXPECT_TRUE(log.messages().back().text.starts_with("Error fetching country code: "));
    EXPECT_EQ(Stored()["countryCode"], "");
    EXPECT_EQ(Stored()["deviceId"], "sim-device");
    EXPECT_EQ(Stored()["operatingSystem"], "Android OS 14 / API-34");

    ShipCountryService(server.Url("/"));
    EXPECT_FALSE(Initialize());
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR");
    EXPECT_EQ(Stored()["countryCode"], "KR");
    EXPECT_EQ(requests(), 1);
}

TEST_F(DeviceInfoManagerTest, AStoredCountryAsksNothingAndCallsBackAtOnce) {
    Store("KR");
    // True means the callback ran on the test's own thread, as no lookup was needed; a start that
    // asks the service answers false.
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "KR");
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(Stored()["deviceId"], "sim-device");
}

// The second start finds the record the first one completed and writes no file; a change is written.
TEST_F(DeviceInfoManagerTest, AStartOverACompleteRecordWritesNoFile) {
    Store("KR");
    Initialize();
    const std::string first = platform::Files::ReadAllText(DeviceInfoManager::FilePath()).value();
    int steps = 0;
    // Set only after the first start, so the counter sees the second start's file steps alone.
    platform::Files::SetDurableStepHook([&steps](std::string_view) { ++steps; });
    Initialize();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(platform::Files::ReadAllText(DeviceInfoManager::FilePath()), first);

    // Run with the hook still in place: a count above zero here proves that the hook does see
    // writes, which gives the zero above its meaning.
    DeviceInfoManager::SetGoogleAdId("ad-1");
    // The hook refers to the local counter and has to go before the test returns.
    platform::Files::SetDurableStepHook({});
    EXPECT_GT(steps, 0);
    EXPECT_EQ(Stored()["googleAdId"], "ad-1");
}

TEST_F(DeviceInfoManagerTest, WithoutACountryServiceTheCountryStaysUnknown) {
    ShipCountryService("");
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(DeviceInfoManager::CountryCode(), "Unknown");
    EXPECT_EQ(Stored()["countryCode"], "");
    EXPECT_EQ(requests(), 0);
}

TEST_F(DeviceInfoManagerTest, OnlyTwoLettersAreACountryCode) {
    // "kr\n" is trimmed and upper-cased to "KR"; "KOR" fails on length, "K1" on its digit, and the
    // last row's valid "KR" on the status 500.
    const struct {
        int status;
        const char* answer;
        const char* code;
    } cases[] = {
        {200, "kr\n", "KR"},    {200, "  US ", "US"},    {200, "<html>busy</html>", "Unknown"},
        {200, "", "Unknown"},   {200, "KOR", "Unknown"}, {200, "K1", "Unknown"},
        {500, "KR", "Unknown"},
    };
    int start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new folder for each case: with the "KR" saved by the first case still in place, the
        // next start would ask nothing and keep the old code.
        platform::Paths::SetPersistentDataPath(folder() / std::to_string(++start));
        Answer(c.status, c.answer);
        Initialize();
        EXPECT_EQ(DeviceInfoManager::CountryCode(), c.code);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        const std::string stored = c.code == std::string("Unknown") ? "" : c.code;
        EXPECT_EQ(Stored()["countryCode"], stored);
    }
}

TEST_F(DeviceInfoManagerTest, ADamagedFileIsLoggedAndTheRecordStartsAfresh) {
    ASSERT_TRUE(platform::Files::WriteAllText(DeviceInfoManager::FilePath(), "{ not json"));
    LogRecorder log;
    Initialize();
    EXPECT_TRUE(log.messages().front().text.starts_with("Failed to load device info: "));
    // The damaged file yields no country, so the lookup runs and gets the default answer.
    EXPECT_EQ(Stored()["countryCode"], "KR");
    EXPECT_EQ(Stored()["deviceId"], "sim-device");
}

TEST_F(DeviceInfoManagerTest, TheAttributionIdIgnoresNothingEmptyAndNull) {
    Store("KR");
    Initialize();
    DeviceInfoManager::SetAdjustId("adid-1");
    DeviceInfoManager::SetAdjustId(std::nullopt);
    DeviceInfoManager::SetAdjustId("");
    DeviceInfoManager::SetAdjustId("null");
    DeviceInfoManager::SetGoogleAdId("gaid-1");
    EXPECT_EQ(DeviceInfoManager::AdjustId(), "adid-1");
    // ordered_json keeps and compares the order of keys, so this also pins the layout of the file:
    // googleAdId stands before adjustId although it was set later.
    const nlohmann::ordered_json stored =
        nlohmann::ordered_json::parse(platform::Files::ReadAllText(DeviceInfoManager::FilePath()).value());
    EXPECT_EQ(stored, nlohmann::ordered_json({{"countryCode", "KR"},
                                              {"deviceId", "sim-device"},
                                              {"operatingSystem", "Android OS 14 / API-34"},
                                              {"googleAdId", "gaid-1"},
                                              {"adjustId", "adid-1"}}));
}

TEST_F(DeviceInfoManagerTest, ReleaseVersionsWriteServerRecordsOnlyFromMajorVersions) {
    const struct {
        bool dev;
        bool majorOnly;
        const char* version;
        bool valid;
    } cases[] = {
        {false, true, "1.0.0", true},  {false, true, "12.0.0", true},   {false, true, "1.2.0", false},
        {false, true, "1.0.1", false}, {false, true, "1.0.0.0", false}, {true, true, "1.2.3", true},
        {false, false, "1.2.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ShipBuild(c.dev, c.majorOnly);
        platform::Application::SetIdentity(c.version, "com.orrivane.jubilora", "Jubilora");
        EXPECT_EQ(DeviceInfoManager::IsVaildBuildVersion(), c.valid);
    }
}

}  // namespace
