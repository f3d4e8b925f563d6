#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JournalFile.h"

namespace testing_support {

// A running engine whose services start afresh from the settings the test writes.
class ServicesFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Services::Reset();
    }
    void TearDown() override {
        platform::Services::Reset();
        EngineFixture::TearDown();
    }

    // Ships `settings` as assets/Settings/services.json and starts the services afresh.
    void ShipSettings(const nlohmann::json& settings) {
        WriteAsset("Settings/services.json", settings.dump());
        platform::Services::Reset();
    }
    // Runs frames until `done` holds; fails the test after ten seconds of frames.
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(engine().RunUntil(600, done)); }
    // The journal's calls of `service`, in order.
    static std::vector<std::string> JournalCalls(const std::string& service) {
        std::vector<std::string> calls;
        for (const auto& entry : platform::Journal::EntriesFor(service)) {
            calls.push_back(entry["call"].get<std::string>());
        }
        return calls;
    }
    // The addresses opened in the browser, in order.
    static std::vector<std::string> OpenedUrls() {
        std::vector<std::string> urls;
        for (const auto& entry : platform::Journal::EntriesFor("application")) {
            if (entry["call"] == "OpenURL") {
                urls.push_back(entry["details"]["url"].get<std::string>());
            }
        }
        return urls;
    }
    // The lines of the journal file that name `service`.
    static int JournalFileLines(const std::string& service) {
        return static_cast<int>(JournalFileEntries(service).size());
    }
};

}  // namespace testing_support
